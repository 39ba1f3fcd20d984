#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace SQLite {
class Database;
}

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

/// The server's database, for one thread at a time. A write survives the death of the process once its call
/// returns; to survive a power cut too it is made inside `Durably`. Failures throw.
class Store {
public:
    /// Creates the file when it is missing. ":memory:" keeps nothing.
    explicit Store(const std::filesystem::path& file);
    ~Store();

    /// Makes the writes as one transaction, and returns when that is on the disk.
    void Durably(const std::function<void()>& writes);

    void PutIsland(const Island& island);

    /// Up to `count` different islands, each as likely as any other, without the asker's own.
    [[nodiscard]] std::vector<Island> RandomIslands(std::size_t count, const std::string& asker);

    /// A code keeps the owner that it was first stored with.
    void PutBackup(const std::string& code, const std::string& owner, const Backup& backup);
    [[nodiscard]] std::optional<std::string> OwnerOf(const std::string& code) const;
    [[nodiscard]] std::optional<Backup> GetBackup(const std::string& code) const;

    /// Counts a fetch of the code on that day; false when the day's fetches are used up.
    [[nodiscard]] bool TakeFetch(const std::string& code, std::int64_t day, int fetchesPerDay);

private:
    std::unique_ptr<SQLite::Database> db_;
    std::mt19937_64 random_{std::random_device{}()};
};

}  // namespace qm::server
