#include "server/store.hpp"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <random>
#include <set>
#include <stdexcept>
#include <system_error>
#include <thread>

#include <SQLiteCpp/SQLiteCpp.h>
#include <SQLiteCpp/VariadicBind.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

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

SQLite::Database Created(const std::filesystem::path& file) {
    SQLite::Database db(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyMilliseconds);
    db.exec(kSchema);
    return db;
}

/// A prepared statement, bound afresh and reset when done, so that a reader holds no snapshot between uses.
class Use {
public:
    template <typename... Values>
    explicit Use(SQLite::Statement& statement, const Values&... values) : statement_(statement) {
        statement_.reset();
        statement_.clearBindings();
        if constexpr (sizeof...(Values) > 0) SQLite::bind(statement_, values...);
    }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;
    ~Use() { statement_.tryReset(); }

    SQLite::Statement* operator->() const { return &statement_; }

private:
    SQLite::Statement& statement_;
};

/// A read transaction for as long as it lives, so that several reads see one state of the database.
class Snapshot {
public:
    Snapshot(SQLite::Database& db, SQLite::Statement& begin) : db_(db) {
        Use {
            begin
            } -> exec();
    }
    Snapshot(const Snapshot&) = delete;
    Snapshot& operator=(const Snapshot&) = delete;
    /// Ending a transaction that only read cannot fail for want of anything.
    ~Snapshot() { sqlite3_exec(db_.getHandle(), "COMMIT", nullptr, nullptr, nullptr); }

private:
    SQLite::Database& db_;
};

}  // namespace

/// A database file in a folder of its own, for a store that keeps nothing.
class Store::Scratch {
public:
    Scratch() {
        std::string name = (std::filesystem::temp_directory_path() / "quillmere-server-XXXXXX").string();
        if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("cannot make a scratch database");
        folder_ = name;
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    [[nodiscard]] std::filesystem::path File() const { return folder_ / "server.db"; }

private:
    std::filesystem::path folder_;
};

/// Makes what has been written to a file so far survive a power cut, for several threads with one wait.
class Syncer {
public:
    explicit Syncer(const std::filesystem::path& file) : file_(open(file.c_str(), O_RDONLY | O_CLOEXEC)) {
        if (file_ < 0)
            throw std::system_error(errno, std::generic_category(), "cannot open " + file.string());
    }
    Syncer(const Syncer&) = delete;
    Syncer& operator=(const Syncer&) = delete;
    ~Syncer() { close(file_); }

    /// Numbers what has been written up to now, for `Sync`.
    std::uint64_t Mark() {
        const std::scoped_lock lock(mutex_);
        return ++marked_;
    }

    /// Returns once all that was written before the mark is on the disk. A sync that begins later covers
    /// every mark made before it, so whoever finds none running syncs for all that wait. Once a sync has
    /// failed, throws for every mark that was not synced before.
    void Sync(std::uint64_t mark) {
        std::unique_lock lock(mutex_);
        while (synced_ < mark) {
            CheckDisk();
            if (isSyncing_) {
                syncs_.wait(lock);
                continue;
            }
            isSyncing_ = true;
            const std::uint64_t covered = marked_;
            lock.unlock();
            const bool isSynced = fdatasync(file_) == 0;
            const int error = errno;
            lock.lock();
            isSyncing_ = false;
            syncs_.notify_all();
            if (!isSynced) failure_ = error;
            CheckDisk();
            synced_ = std::max(synced_, covered);
        }
    }

    [[nodiscard]] bool HasFailed() const { return failure_ != 0; }

    /// Throws once a sync has failed.
    void CheckDisk() const {
        if (const int failure = failure_) {
            throw DiskFailure(failure, std::generic_category(), "cannot sync the database");
        }
    }

private:
    int file_;
    std::mutex mutex_;
    std::condition_variable syncs_;
    std::uint64_t marked_ = 0;
    std::uint64_t synced_ = 0;
    bool isSyncing_ = false;
    /// The error of the sync that failed, if one has.
    std::atomic<int> failure_ = 0;
};

/// The one connection that writes, and the writes of all threads that wait for it.
///
/// Commits do not wait for the disk. Once a transaction is committed its pages are in the write-ahead log, so
/// syncing that file afterwards makes it as durable as a commit that waited, without holding up the writes
/// of others meanwhile. (A checkpoint syncs the log before copying it into the database, and the database
/// before the log is begun anew.)
class Store::Writer {
public:
    explicit Writer(const std::filesystem::path& file) : db_(Created(file)), log_(file.string() + "-wal") {}
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    /// After a failed sync the log is all that may hold the latest writes, and copying it into the database
    /// as a close does would only write more to a disk that cannot be trusted.
    ~Writer() {
        if (log_.HasFailed())
            sqlite3_db_config(db_.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }

    [[nodiscard]] bool HasDiskFailed() const { return log_.HasFailed(); }

    void Write(const std::function<void()>& writes, bool durably) {
        log_.CheckDisk();
        Job job{.Writes = &writes};
        std::unique_lock lock(mutex_);
        queue_.push_back(&job);
        done_.wait(lock, [&] { return job.IsDone || !isCommitting_; });
        if (!job.IsDone) {
            // Whoever finds the connection free commits all that has come meanwhile, its own among them.
            isCommitting_ = true;
            std::vector<Job*> batch = std::exchange(queue_, {});
            lock.unlock();
            Commit(batch);
            lock.lock();
            for (Job* waiting : batch) waiting->IsDone = true;
            isCommitting_ = false;
            done_.notify_all();
        }
        lock.unlock();
        if (job.Error) std::rethrow_exception(job.Error);
        if (durably) log_.Sync(job.Mark);
    }

    SQLite::Database db_;
    SQLite::Statement putIsland_{db_, R"(
        INSERT INTO islands (player, name, level, play_seconds, version, data) VALUES (?1, ?2, ?3, ?4, ?5, ?6)
        ON CONFLICT (player) DO UPDATE SET name = ?2, level = ?3, play_seconds = ?4, version = ?5, data = ?6)"};
    SQLite::Statement putBackup_{db_, R"(
        INSERT INTO backups (code, player, version, data) VALUES (?1, ?2, ?3, ?4)
        ON CONFLICT (code) DO UPDATE SET version = ?3, data = ?4)"};
    SQLite::Statement ownerOf_{db_, "SELECT player FROM backups WHERE code = ?"};
    SQLite::Statement takeFetch_{db_, R"(
        INSERT INTO fetches (code, day, count) VALUES (?1, ?2, 1)
        ON CONFLICT (code) DO UPDATE SET count = iif(day = ?2, count + 1, 1), day = ?2
        WHERE day <> ?2 OR count < ?3)"};

private:
    struct Job {
        const std::function<void()>* Writes;
        std::exception_ptr Error;
        std::uint64_t Mark = 0;
        bool IsDone = false;
    };

    void Commit(const std::vector<Job*>& batch) {
        try {
            // Writes that waited while a sync failed are not made either.
            log_.CheckDisk();
            Use {
                begin_
                } -> exec();
            for (Job* job : batch) RunAlone(*job);
            Use {
                commit_
                } -> exec();
            const std::uint64_t mark = log_.Mark();
            for (Job* job : batch) job->Mark = mark;
        } catch (const std::exception&) {
            if (sqlite3_get_autocommit(db_.getHandle()) == 0) db_.tryExec("ROLLBACK");
            for (Job* job : batch) {
                if (!job->Error) job->Error = std::current_exception();
            }
        }
    }

    /// A savepoint keeps one caller's failure from undoing the others' writes.
    void RunAlone(Job& job) {
        Use {
            savepoint_
            } -> exec();
        try {
            (*job.Writes)();
        } catch (...) {
            job.Error = std::current_exception();
            Use {
                rollBack_
                } -> exec();
        }
        Use {
            release_
            } -> exec();
    }

    SQLite::Statement begin_{db_, "BEGIN IMMEDIATE"};
    SQLite::Statement commit_{db_, "COMMIT"};
    SQLite::Statement savepoint_{db_, "SAVEPOINT writes"};
    SQLite::Statement rollBack_{db_, "ROLLBACK TO writes"};
    SQLite::Statement release_{db_, "RELEASE writes"};
    Syncer log_;

    std::mutex mutex_;
    std::condition_variable done_;
    std::vector<Job*> queue_;
    bool isCommitting_ = false;
};

/// Read-only connections, each lent to one thread at a time.
class Store::Readers {
public:
    struct Reader {
        explicit Reader(const std::filesystem::path& file)
            : db(file.string(), SQLite::OPEN_READONLY, kBusyMilliseconds) {}

        SQLite::Database db;
        SQLite::Statement begin{db, "BEGIN"};
        SQLite::Statement backup{db, "SELECT rowid, version FROM backups WHERE code = ?"};
        SQLite::Statement lastSlot{db, "SELECT max(slot) FROM islands"};
        SQLite::Statement island{db, R"(
            SELECT player, name, level, play_seconds, data, version FROM islands WHERE slot = ? AND player <> ?)"};
        std::mt19937_64 random{std::random_device{}()};
    };

    /// A reader for as long as it lives.
    class Lease {
    public:
        explicit Lease(Readers& readers) : readers_(readers), reader_(readers.Take()) {}
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        ~Lease() { readers_.Give(std::move(reader_)); }

        Reader* operator->() const { return reader_.get(); }

    private:
        Readers& readers_;
        std::unique_ptr<Reader> reader_;
    };

    explicit Readers(std::filesystem::path file) : file_(std::move(file)) {}

private:
    /// Enough to keep every core busy; more would only hold memory.
    static std::size_t MostReaders() { return std::max(4U, std::thread::hardware_concurrency()); }

    std::unique_ptr<Reader> Take() {
        std::unique_lock lock(mutex_);
        returned_.wait(lock, [&] { return !idle_.empty() || opened_ < MostReaders(); });
        if (!idle_.empty()) {
            std::unique_ptr<Reader> reader = std::move(idle_.back());
            idle_.pop_back();
            return reader;
        }
        ++opened_;
        lock.unlock();
        try {
            return std::make_unique<Reader>(file_);
        } catch (...) {
            lock.lock();
            --opened_;
            returned_.notify_one();
            throw;
        }
    }

    void Give(std::unique_ptr<Reader> reader) {
        const std::scoped_lock lock(mutex_);
        idle_.push_back(std::move(reader));
        returned_.notify_one();
    }

    std::filesystem::path file_;
    std::mutex mutex_;
    std::condition_variable returned_;
    std::vector<std::unique_ptr<Reader>> idle_;
    std::size_t opened_ = 0;
};

Store::Store(const std::filesystem::path& file) try
    : scratch_(file == ":memory:" ? std::make_unique<Scratch>() : nullptr),
      writer_(std::make_unique<Writer>(scratch_ ? scratch_->File() : file)),
      readers_(std::make_unique<Readers>(scratch_ ? scratch_->File() : file)) {
} catch (const SQLite::Exception& error) {
    // SQLite's own words name no file, and the one who reads them needs to know which.
    throw std::runtime_error("cannot use the database " + file.string() + ": " + error.what());
}

Store::~Store() = default;

void Store::Write(const std::function<void()>& writes, bool durably) {
    writer_->Write(writes, durably);
}

bool Store::HasDiskFailed() const {
    return writer_->HasDiskFailed();
}

void Store::PutIsland(const Island& island) {
    Use {
        writer_->putIsland_, island.PlayerNo, island.Name, island.Level, island.PlaySeconds, island.Version,
            island.VisitData
        } -> exec();
}

void Store::PutBackup(const std::string& code, const std::string& owner, const Backup& backup) {
    Use {
        writer_->putBackup_, code, owner, backup.Version, backup.Data
        } -> exec();
}

std::optional<std::string> Store::OwnerOf(const std::string& code) {
    const Use row{writer_->ownerOf_, code};
    if (!row->executeStep()) return std::nullopt;
    return row->getColumn("player").getString();
}

bool Store::TakeFetch(const std::string& code, std::int64_t day, int fetchesPerDay) {
    const int changedRows = Use {
        writer_->takeFetch_, code, day, fetchesPerDay
        } -> exec();
    return changedRows == 1;
}

std::vector<Island> Store::RandomIslands(std::size_t count, const std::string& asker) {
    const Readers::Lease reader(*readers_);
    const std::int64_t lastSlot = [&] {
        const Use last{reader->lastSlot};
        last->executeStep();
        return last->getColumn(0).getInt64();
    }();

    std::vector<Island> islands;
    std::set<std::int64_t> drawn;
    while (islands.size() < count && std::ssize(drawn) < std::min(lastSlot, kMaxDraws)) {
        const std::int64_t slot = std::uniform_int_distribution<std::int64_t>{1, lastSlot}(reader->random);
        if (!drawn.insert(slot).second) continue;
        const Use row{reader->island, slot, asker};
        if (!row->executeStep()) continue;
        islands.push_back({.PlayerNo = row->getColumn("player").getString(),
                           .Name = row->getColumn("name").getString(),
                           .Level = row->getColumn("level").getInt64(),
                           .PlaySeconds = row->getColumn("play_seconds").getInt64(),
                           .VisitData = row->getColumn("data").getString(),
                           .Version = row->getColumn("version").getInt64()});
    }
    return islands;
}

std::optional<Backup> Store::GetBackup(const std::string& code,
                                       const std::function<void(std::size_t bytes)>& admit) {
    const Readers::Lease reader(*readers_);
    // The row and its data are read in one snapshot, so that they are of one backup.
    const Snapshot snapshot(reader->db, reader->begin);
    const Use row{reader->backup, code};
    if (!row->executeStep()) return std::nullopt;
    const std::int64_t version = row->getColumn("version").getInt64();

    // Read through a handle of its own, which tells the size before anything is read, and reads the data
    // once, straight into the string.
    sqlite3_blob* opened = nullptr;
    const int status = sqlite3_blob_open(reader->db.getHandle(), "main", "backups", "data",
                                         row->getColumn(0).getInt64(), 0, &opened);
    const std::unique_ptr<sqlite3_blob, decltype(&sqlite3_blob_close)> blob(opened, sqlite3_blob_close);
    if (status != SQLITE_OK) throw SQLite::Exception(reader->db.getHandle(), status);
    const int bytes = sqlite3_blob_bytes(blob.get());
    if (admit) admit(static_cast<std::size_t>(bytes));
    std::string data(static_cast<std::size_t>(bytes), '\0');
    if (const int read = sqlite3_blob_read(blob.get(), data.data(), bytes, 0); read != SQLITE_OK) {
        throw SQLite::Exception(reader->db.getHandle(), read);
    }
    return Backup{std::move(data), version};
}

}  // namespace qm::server
