/*
 * Tests the save store on real files: when writes are seen and when they are committed, how a hold
 * undoes or keeps them, and what a full disk or an unusable file leads to. The fixture commits 100
 * coins first, and OnDisk opens the file a second time, so a test can compare the store's own view
 * with what a new launch would find.
 */
#include "engine/platform/preference_store.hpp"

#include <csignal>
#include <fstream>
#include <functional>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include "support/temp_folder.hpp"

namespace qm {
namespace {

/// While it lives no file can grow beyond 64 KiB.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before_);
        // 64 << 10 is 65,536 bytes. The hard limit stays as it was, because an ordinary process
        // could not raise it again afterwards.
        const rlimit full{64 << 10, before_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() {
        // The limit is lifted before the old handler returns, so no write in between can raise a
        // signal that kills the process.
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    rlimit before_{};
    // A write past the limit raises SIGXFSZ, which by default ends the process; ignored, it
    // becomes a failed write that the store can report. This initialiser runs before the
    // constructor lowers the limit.
    void (*handler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

struct Store : testing::Test {
    Store() {
        store.Put("coin", "100");
        store.Flush();
    }

    /// What the next launch would find if the game were killed now.
    [[nodiscard]] std::string OnDisk(const std::string& key) const {
        return PreferenceStore{file}.Get(key).value_or("absent");
    }

    TempFolder folder;
    std::filesystem::path file = folder.Path() / "save.db";
    PreferenceStore store{file};
};

TEST_F(Store, WritesAreSeenAtOnceAndCommittedTogether) {
    store.Delete("coin");
    // The quote, semicolon and dashes would break a statement pasted together from text. The empty
    // value must still count as present.
    store.Put("it's; --", "");
    EXPECT_FALSE(store.Has("coin"));
    EXPECT_EQ(store.Get("it's; --"), "");
    EXPECT_EQ(OnDisk("coin"), "100");

    store.Flush();
    EXPECT_EQ(OnDisk("coin"), "absent");
    EXPECT_EQ(OnDisk("it's; --"), "");
}

TEST_F(Store, AHoldThatIsNotKeptUndoesOnlyItsOwnWrites) {
    store.Put("wood", "5");
    {
        const PreferenceStore::Hold hold{store};
        store.DeleteAll();
        store.Put("stone", "1");
        // A checkpoint inside the hold must not commit its writes, or the DeleteAll could no
        // longer be undone.
        store.Checkpoint();
        EXPECT_EQ(OnDisk("coin"), "100");
    }
    store.Flush();
    EXPECT_EQ(OnDisk("coin"), "100");
    // Written before the hold but not yet committed then, so undoing the hold must leave it
    // pending for the flush.
    EXPECT_EQ(OnDisk("wood"), "5");
    EXPECT_EQ(OnDisk("stone"), "absent");
}

TEST_F(Store, AKeptHoldIsCommittedAndAFreezeProtectsIt) {
    {
        PreferenceStore::Hold hold{store};
        store.Put("coin", "restored");
        hold.Keep();
    }
    // From here neither the writes nor the flush reach the file, so stale values cannot replace
    // the restored one.
    store.Freeze();
    store.Put("coin", "stale");
    store.DeleteAll();
    store.Flush();
    EXPECT_EQ(OnDisk("coin"), "restored");
}

TEST_F(Store, AFullDiskAtTheCommitLeavesTheLastSaveWhole) {
    store.Put("coin", "50");
    // At 200,000 bytes it cannot fit under the limit of 65,536, so the commit fails.
    store.Put("goods", std::string(200'000, 'x'));
    {
        const FullDisk full;
        EXPECT_THROW(store.Flush(), StoreError);
    }
    // The coin's own write would have fitted, but it falls with the goods: both are saved or
    // neither is.
    EXPECT_EQ(OnDisk("coin"), "100");
    EXPECT_EQ(OnDisk("goods"), "absent");
}

TEST_F(Store, CatchingAFailedWriteLetsNothingThrough) {
    {
        const FullDisk full;
        // Declared after the full disk, so it is undone while writes still fail.
        const PreferenceStore::Hold hold{store};
        // Too much for SQLite's cache, so it goes to the disk before the commit.
        EXPECT_THROW(store.Put("goods", std::string(8'000'000, 'x')), StoreError);
    }
    // There is room again, yet the store goes on refusing; accepting this write could save the
    // coins spent without the goods that failed.
    EXPECT_THROW(store.Put("coin", "50"), StoreError);
    EXPECT_THROW(store.Flush(), StoreError);
    EXPECT_EQ(OnDisk("coin"), "100");
}

TEST_F(Store, AFileThatIsNoSaveIsNamedAndLeftAlone) {
    const auto other = folder.Path() / "other.db";
    // Question marks have no SQLite header, so the file is refused; its unchanged size shows that
    // nothing was written over it.
    std::ofstream{other} << std::string(5000, '?');
    EXPECT_THAT([&] { PreferenceStore{other}; },
                testing::ThrowsMessage<StoreError>(testing::HasSubstr("other.db")));
    EXPECT_EQ(std::filesystem::file_size(other), 5000U);
    try {
        const PreferenceStore refused{other};
    } catch (const StoreError& error) {
        EXPECT_FALSE(error.IsWrite()) << "a save that cannot be read is not one that cannot be written";
    }
}

TEST_F(Store, ASaveThatCanBeReadButNotWrittenIsRefusedByNameAndLeftAlone) {
    using std::filesystem::perms;
    const auto home = folder.Path() / "home";
    const auto save = home / "save.db";
    const auto shm = save.string() + "-shm";
    std::filesystem::create_directory(home);
    {
        // Closes with its block. SQLite then removes its shared-memory file, which leaves that
        // name free for the first case.
        PreferenceStore closed{save};
        closed.Put("coin", "100");
        closed.Flush();
    }
    const struct {
        const char* what;
        std::function<void()> spoil;
        std::string said;
        bool needsAUser;  ///< Root may write whatever the permissions say.
    } cases[] = {
        {"a folder for SQLite's shared memory", [&] { std::filesystem::create_directory(shm); },
         shm + " is not a file", false},
        {"a read-only save", [&] { std::filesystem::permissions(save, perms::owner_read); },
         save.string() + ": Permission denied", true},
        {"a read-only folder",
         [&] { std::filesystem::permissions(home, perms::owner_read | perms::owner_exec); },
         "its folder cannot be written: Permission denied", true},
    };
    const auto size = std::filesystem::file_size(save);
    for (const auto& [what, spoil, said, needsAUser] : cases) {
        SCOPED_TRACE(what);
        if (needsAUser && geteuid() == 0) continue;
        spoil();
        try {
            const PreferenceStore refused{save};
            ADD_FAILURE() << "opened";
        } catch (const StoreError& error) {
            // Here the fault lies in writing, unlike the file above that is no save at all, and
            // callers can tell the two apart.
            EXPECT_TRUE(error.IsWrite());
            EXPECT_THAT(error.what(), testing::StartsWith("Cannot write the save " + save.string()));
            EXPECT_THAT(error.what(), testing::HasSubstr(said));
        }
        // Undoes whichever case ran. The folder comes first, since nothing can be removed from it
        // while it is read-only; removing a file that is not there is no error.
        std::filesystem::permissions(home, perms::owner_all);
        std::filesystem::permissions(save, perms::owner_read | perms::owner_write);
        std::filesystem::remove(shm);
        EXPECT_EQ(std::filesystem::file_size(save), size);
    }
    EXPECT_EQ(PreferenceStore{save}.Get("coin"), "100");
}

}  // namespace
}  // namespace qm
