#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.hpp"

namespace qm {

/// The readers of the server's replies. They take any text and never throw.

struct TimeReply {
    std::string newestVersion;
    DateTime now;
};

[[nodiscard]] std::optional<TimeReply> ParseTimeReply(std::string_view reply);

/// Whether the status field of a reply, as the time and backup replies carry it, reports success.
[[nodiscard]] bool IsSuccessReply(std::string_view reply);

struct BackupReply {
    /// `Missing` is also for a reply that is cut off or cannot be unpacked.
    enum class Status { Found, LimitReached, Missing };

    Status status = Status::Missing;
    /// Unpacked, for `Data::BackUp`.
    std::string text;
};

[[nodiscard]] BackupReply ParseBackupReply(std::string_view reply);

/// Another player's island. All of it is a stranger's input.
struct ListedIsland {
    std::string id;
    std::string name;
    /// As sent.
    std::string level;
    std::optional<std::int64_t> playSeconds;
    // For `ReadVisitCopy`.
    std::string visitData;
    int dataVersion = 0;

    bool operator==(const ListedIsland&) const = default;
};

/// One element for each row of the reply; it is empty where the row is no island or repeats an id.
using IslandList = std::vector<std::optional<ListedIsland>>;

/// Nothing unless the reply reports success.
[[nodiscard]] std::optional<IslandList> ParseIslandList(std::string_view reply);

}  // namespace qm
