/*
 * Keeps texts in a SQLite table and gathers writes in one transaction, which the first write opens
 * and Flush commits. Reads use the same connection, so they see writes that are not committed yet.
 * Every change goes through Write, and both Write and Flush go through AbandonIfFails, which rolls
 * back on the first SQLite error and throws it again on each later call. A Hold puts a savepoint
 * inside the transaction and stops Flush from committing until it ends. Destroying the store
 * without a Flush rolls back what is pending.
 */
#include "engine/platform/preference_store.hpp"

#include <cerrno>
#include <system_error>
#include <utility>

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>
#include <fmt/core.h>
#include <unistd.h>

namespace qm {
namespace {

SQLite::Database Open(const std::filesystem::path& file) {
    SQLite::Database connection{file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE};
    // With a write-ahead log and NORMAL, a commit does not wait for the disk: a power cut may lose
    // the latest commits but does not corrupt the file. Checkpoint closes that gap.
    connection.exec(
        "PRAGMA journal_mode = WAL;"
        "PRAGMA synchronous = NORMAL;"
        "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value TEXT)");
    return connection;
}

StoreError ErrorFor(std::string_view verb, const std::filesystem::path& file, const std::exception& cause) {
    // The verb also picks the kind: "write" gives Write, while "open" and "read" give Read.
    const auto kind = verb == "write" ? StoreError::Kind::Write : StoreError::Kind::Read;
    return StoreError{fmt::format("Cannot {} the save {}: {}", verb, file.string(), cause.what()), kind};
}

/// Why the save could be read but not written, if it could not. SQLite would open such a save for reading
/// alone, or fail with words that name no file.
std::optional<std::string> WhyUnwritable(const std::filesystem::path& file) {
    const auto denied = [](const std::filesystem::path& path, int mode = W_OK) -> std::optional<std::string> {
        if (access(path.c_str(), mode) == 0) return std::nullopt;
        return std::error_code{errno, std::generic_category()}.message();
    };
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    // SQLite creates its log files beside the save, so the folder itself must allow new entries.
    if (const auto why = denied(folder, W_OK | X_OK))
        return fmt::format("its folder cannot be written: {}", *why);

    std::error_code error;
    for (const std::string suffix : {"", "-wal", "-shm", "-journal"}) {
        const std::filesystem::path path = file.string() + suffix;
        const auto status = std::filesystem::status(path, error);
        // A file that is not there yet is no obstacle, since the folder check has shown that it
        // can be created.
        if (!std::filesystem::exists(status)) continue;
        if (!std::filesystem::is_regular_file(status)) return fmt::format("{} is not a file", path.string());
        if (const auto why = denied(path)) {
            return suffix.empty() ? *why : fmt::format("{} cannot be written: {}", path.string(), *why);
        }
    }
    return std::nullopt;
}

template <class... Texts>
void Execute(SQLite::Statement& statement, const Texts&... texts) {
    // A run that failed may have left the statement half done, and it takes new values only after
    // a reset. tryReset does not throw that old error again.
    statement.tryReset();
    SQLite::bind(statement, texts...);
    statement.exec();
}

}  // namespace

// The order of the members matters: the statements need the connection when they are made, and
// destruction runs backwards, so an open transaction rolls back while the connection still exists.
struct PreferenceStore::Database {
    SQLite::Database connection;
    SQLite::Statement select{connection, "SELECT value FROM prefs WHERE key = ?"};
    // The last condition turns putting an unchanged value into no write at all; IS NOT also
    // compares correctly with NULL.
    SQLite::Statement upsert{connection,
                             "INSERT INTO prefs VALUES(?1, ?2) "
                             "ON CONFLICT(key) DO UPDATE SET value = ?2 WHERE value IS NOT ?2"};
    SQLite::Statement erase{connection, "DELETE FROM prefs WHERE key = ?"};
    std::optional<SQLite::Transaction> transaction;

    explicit Database(const std::filesystem::path& file) : connection{Open(file)} {}
};

PreferenceStore::PreferenceStore(std::filesystem::path file) : file_{std::move(file)} {
    if (const auto why = WhyUnwritable(file_)) {
        throw StoreError{fmt::format("Cannot write the save {}: {}", file_.string(), *why),
                         StoreError::Kind::Write};
    }
    try {
        database_ = std::make_unique<Database>(file_);
    } catch (const SQLite::Exception& error) {
        throw ErrorFor("open", file_, error);
    }
}

PreferenceStore::~PreferenceStore() = default;

std::optional<std::string> PreferenceStore::Get(const std::string& key) const {
    auto& select = database_->select;
    try {
        select.bind(1, key);
        auto value = select.executeStep() ? std::optional{select.getColumn(0).getString()} : std::nullopt;
        // Without the reset the finished read would stay open and could hold back a checkpoint.
        select.reset();
        return value;
    } catch (const SQLite::Exception& error) {
        select.tryReset();
        throw ErrorFor("read", file_, error);
    }
}

std::vector<std::string> PreferenceStore::Keys() const {
    try {
        SQLite::Statement select{database_->connection, "SELECT key FROM prefs"};
        std::vector<std::string> keys;
        while (select.executeStep()) keys.push_back(select.getColumn(0).getString());
        return keys;
    } catch (const SQLite::Exception& error) {
        throw ErrorFor("read", file_, error);
    }
}

void PreferenceStore::Put(const std::string& key, const std::string& value) {
    Write([&] { Execute(database_->upsert, key, value); });
}

void PreferenceStore::Delete(const std::string& key) {
    Write([&] { Execute(database_->erase, key); });
}

void PreferenceStore::DeleteAll() {
    Write([&] { database_->connection.exec("DELETE FROM prefs"); });
}

void PreferenceStore::Flush() {
    AbandonIfFails([&] {
        auto& transaction = database_->transaction;
        // Under a hold the transaction stays open, to be committed by the first Flush after the
        // hold ends.
        if (isHeld_ || !transaction) return;
        transaction->commit();
        transaction.reset();
    });
}

void PreferenceStore::Checkpoint() {
    Flush();
    // Flush comes first because SQLite refuses a checkpoint inside a write transaction. For the
    // same reason it is skipped under a hold, where the refusal would count as a failure and
    // abandon everything.
    if (!isHeld_) AbandonIfFails([&] { database_->connection.exec("PRAGMA wal_checkpoint(PASSIVE)"); });
}

void PreferenceStore::Abandon() noexcept {
    // Destroying a transaction that was not committed rolls it back.
    database_->transaction.reset();
    Freeze();
}

void PreferenceStore::Write(const Action& change) {
    AbandonIfFails([&] {
        // After Freeze or a direct Abandon, writes are dropped silently; only a recorded failure
        // makes them throw.
        if (isFrozen_) return;
        if (!database_->transaction) database_->transaction.emplace(database_->connection);
        change();
    });
}

void PreferenceStore::AbandonIfFails(const Action& step) {
    try {
        if (!failure_) step();
    } catch (const SQLite::Exception& error) {
        failure_ = ErrorFor("write", file_, error);
        Abandon();
    }
    // Stands outside the catch so that it serves both the call that failed and all later ones,
    // whose step is skipped.
    if (failure_) throw StoreError{*failure_};
}

PreferenceStore::Hold::Hold(PreferenceStore& store) : store_{&store} {
    if (store.isHeld_) throw std::logic_error{"The store is already held"};
    // Write opens the transaction first if need be, so the savepoint lies inside it. The flag is
    // set last: if this throws, no destructor runs to clear it.
    store.Write([&] { store.database_->connection.exec("SAVEPOINT hold"); });
    store.isHeld_ = true;
}

PreferenceStore::Hold::~Hold() {
    if (!store_) return;
    auto& database = *store_->database_;
    // Goes back to the savepoint only. After Put a, Hold, Put b and no Keep, b is undone and a
    // still goes out with the next Flush. A destructor must not throw, hence tryExec.
    if (database.transaction && database.connection.tryExec("ROLLBACK TO hold; RELEASE hold") != SQLite::OK) {
        store_->Abandon();
    }
    store_->isHeld_ = false;
}

void PreferenceStore::Hold::Keep() {
    // The savepoint needs no release: the commit takes it along.
    if (store_) std::exchange(store_, nullptr)->isHeld_ = false;
}

}  // namespace qm
