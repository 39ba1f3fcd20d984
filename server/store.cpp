#include "server/store.hpp"

#include <algorithm>
#include <set>
#include <stdexcept>

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>

namespace qm::server {
namespace {

/// How long a write waits for an administrator's tool to let go of the file.
constexpr int kBusyMilliseconds = 1000;

/// Ends the search for islands in a table from which an administrator has deleted most rows.
constexpr std::int64_t kMaxDraws = 256;

// Islands are numbered 1, 2, 3... and keep their slot, so a random number is a random island.
// Fetches have their own table: an upload must not reset the count, nor a fetch rewrite the backup.
constexpr const char* kSchema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    CREATE TABLE IF NOT EXISTS islands (
        slot INTEGER PRIMARY KEY,
        player TEXT NOT NULL UNIQUE,
        name TEXT NOT NULL,
        level INTEGER NOT NULL,
        play_seconds INTEGER NOT NULL,
        version INTEGER NOT NULL,
        data TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS backups (
        code TEXT NOT NULL PRIMARY KEY,
        player TEXT NOT NULL,
        version INTEGER NOT NULL,
        data TEXT NOT NULL);
    CREATE TABLE IF NOT EXISTS fetches (
        code TEXT NOT NULL PRIMARY KEY,
        day INTEGER NOT NULL,
        count INTEGER NOT NULL) WITHOUT ROWID;
)";

template <typename... Values>
SQLite::Statement Prepare(const SQLite::Database& db, const char* sql, const Values&... values) {
    SQLite::Statement statement(db, sql);
    SQLite::bind(statement, values...);
    return statement;
}

}  // namespace

Store::Store(const std::filesystem::path& file) try
    : db_(std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                             kBusyMilliseconds)) {
    db_->exec(kSchema);
} catch (const SQLite::Exception& error) {
    // SQLite's own words name no file, and the one who reads them needs to know which.
    throw std::runtime_error("cannot use the database " + file.string() + ": " + error.what());
}

Store::~Store() = default;

void Store::Durably(const std::function<void()>& writes) {
    // A failure leaves the setting at FULL until the next call, which is slower but never less safe.
    db_->exec("PRAGMA synchronous = FULL");
    SQLite::Transaction transaction(*db_);
    writes();
    transaction.commit();
    db_->exec("PRAGMA synchronous = NORMAL");
}

void Store::PutIsland(const Island& island) {
    Prepare(*db_, R"(
        INSERT INTO islands (player, name, level, play_seconds, version, data) VALUES (?1, ?2, ?3, ?4, ?5, ?6)
        ON CONFLICT (player) DO UPDATE SET name = ?2, level = ?3, play_seconds = ?4, version = ?5, data = ?6)",
            island.PlayerNo, island.Name, island.Level, island.PlaySeconds, island.Version, island.VisitData)
        .exec();
}

std::vector<Island> Store::RandomIslands(std::size_t count, const std::string& asker) {
    const std::int64_t lastSlot = db_->execAndGet("SELECT max(slot) FROM islands").getInt64();
    SQLite::Statement row(*db_, R"(
        SELECT player, name, level, play_seconds, data, version FROM islands WHERE slot = ? AND player <> ?)");

    std::vector<Island> islands;
    std::set<std::int64_t> drawn;
    while (islands.size() < count && std::ssize(drawn) < std::min(lastSlot, kMaxDraws)) {
        const std::int64_t slot = std::uniform_int_distribution<std::int64_t>{1, lastSlot}(random_);
        if (!drawn.insert(slot).second) continue;
        row.reset();
        SQLite::bind(row, slot, asker);
        if (!row.executeStep()) continue;
        islands.push_back({.PlayerNo = row.getColumn("player").getString(),
                           .Name = row.getColumn("name").getString(),
                           .Level = row.getColumn("level").getInt64(),
                           .PlaySeconds = row.getColumn("play_seconds").getInt64(),
                           .VisitData = row.getColumn("data").getString(),
                           .Version = row.getColumn("version").getInt64()});
    }
    return islands;
}

void Store::PutBackup(const std::string& code, const std::string& owner, const Backup& backup) {
    Prepare(*db_, R"(
        INSERT INTO backups (code, player, version, data) VALUES (?1, ?2, ?3, ?4)
        ON CONFLICT (code) DO UPDATE SET version = ?3, data = ?4)",
            code, owner, backup.Version, backup.Data)
        .exec();
}

std::optional<std::string> Store::OwnerOf(const std::string& code) const {
    auto row = Prepare(*db_, "SELECT player FROM backups WHERE code = ?", code);
    if (!row.executeStep()) return std::nullopt;
    return row.getColumn("player").getString();
}

std::optional<Backup> Store::GetBackup(const std::string& code) const {
    auto row = Prepare(*db_, "SELECT data, version FROM backups WHERE code = ?", code);
    if (!row.executeStep()) return std::nullopt;
    return Backup{row.getColumn("data").getString(), row.getColumn("version").getInt64()};
}

bool Store::TakeFetch(const std::string& code, std::int64_t day, int fetchesPerDay) {
    auto take = Prepare(*db_, R"(
        INSERT INTO fetches (code, day, count) VALUES (?1, ?2, 1)
        ON CONFLICT (code) DO UPDATE SET count = iif(day = ?2, count + 1, 1), day = ?2
        WHERE day <> ?2 OR count < ?3)",
                        code, day, fetchesPerDay);
    const int changedRows = take.exec();
    return changedRows == 1;
}

}  // namespace qm::server
