#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace qm::server {

/// What other players see of an island.
struct Island {
    std::string PlayerNo;
    std::string Name;
    std::int64_t Level = 0;
    std::int64_t PlaySeconds = 0;
    std::string VisitData;
    std::int64_t Version = 0;
};

/// A packed save, and the data version of the game that packed it.
struct Backup {
    std::string Data;
    std::int64_t Version = 0;
};

/// The disk failed to store what was written. Nobody can tell then what the file holds: a sync that is tried
/// again may succeed without the data that the failed one lost. So the store writes nothing more, and leaves
/// its log as it is for the next start to recover from.
class DiskFailure : public std::system_error {
public:
    using std::system_error::system_error;
};

/// The server's database, for any number of threads at once. Failures throw.
///
/// All writes go through `Write`, which commits those of several threads together: one wait for the disk
/// serves them all. Reads have connections of their own, so they wait neither for writes nor for the disk.
class Store {
public:
    /// Creates the file when it is missing. ":memory:" keeps nothing: the database is a scratch file, removed
    /// with the store.
    explicit Store(const std::filesystem::path& file);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    /// Runs `writes`, on some thread, in a transaction that it may share with the writes of other threads,
    /// and returns once that is committed: the writes then survive the death of the process, and with
    /// `durably` a power cut too. What `writes` throws undoes its own writes alone and is thrown here; a
    /// failed commit is thrown to every caller whose writes it held. A `DiskFailure` means that the writes
    /// may or may not be stored, and every later call throws one too, without writing.
    void Write(const std::function<void()>& writes, bool durably);

    /// True once a `DiskFailure` has been thrown.
    [[nodiscard]] bool HasDiskFailed() const;

    // Only inside the `writes` of `Write`, whose transaction they see.

    void PutIsland(const Island& island);
    /// A code keeps the owner that it was first stored with.
    void PutBackup(const std::string& code, const std::string& owner, const Backup& backup);
    [[nodiscard]] std::optional<std::string> OwnerOf(const std::string& code);
    /// Counts a fetch of the code on that day; false when the day's fetches are used up.
    [[nodiscard]] bool TakeFetch(const std::string& code, std::int64_t day, int fetchesPerDay);

    // Anywhere, and what is committed.

    /// Up to `count` different islands, each as likely as any other, without the asker's own.
    [[nodiscard]] std::vector<Island> RandomIslands(std::size_t count, const std::string& asker);
    /// The backup stored under the code, if any. When `admit` is given, it is called with the backup's size
    /// in bytes before the backup is read, and what it throws is thrown here.
    [[nodiscard]] std::optional<Backup> GetBackup(const std::string& code,
                                                  const std::function<void(std::size_t bytes)>& admit = {});

private:
    class Scratch;
    class Writer;
    class Readers;

    std::unique_ptr<Scratch> scratch_;
    std::unique_ptr<Writer> writer_;
    std::unique_ptr<Readers> readers_;
};

}  // namespace qm::server
