#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.hpp"

namespace qm {

/// The readers of the server's replies. They take any text and never throw, but for `UnpackBackup`.

struct TimeReply {
    std::string newestVersion;
    DateTime now;
};

[[nodiscard]] std::optional<TimeReply> ParseTimeReply(std::string_view reply);

/// Whether the status field of a reply, as the time and backup replies carry it, reports success.
[[nodiscard]] bool IsSuccessReply(std::string_view reply);

struct BackupReply {
    /// `Missing` is also for a reply that is cut off.
    enum class Status { Found, LimitReached, Missing };

    Status status = Status::Missing;
    /// As it came, for `UnpackBackup`.
    std::string packed;
    int dataVersion = 0;
};

[[nodiscard]] BackupReply ParseBackupReply(std::string_view reply);
/// The text for `Data::BackUp`, unpacked as its data version says. Throws CodecError when it is damaged or
/// larger than a backup can be. It takes a while for a large one, so it is done on a thread of its own.
[[nodiscard]] std::string UnpackBackup(const BackupReply& backup);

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
