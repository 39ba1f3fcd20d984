/*
 * Replies are split at '#', and fields are read only after the status and the number of fields
 * have been checked. Time and backup replies carry the status in the second field, the island list
 * in its first. A reply that fails the checks gives an empty or `Missing` result.
 */
#include "services/server_replies.hpp"

#include <algorithm>
#include <span>
#include <unordered_set>

#include "engine/core/strings.hpp"
#include "engine/platform/codecs.hpp"
#include "foundation/convert.hpp"
#include "foundation/text_compression.hpp"
#include "model/save/backup.hpp"

namespace qm {
namespace {

constexpr char kFieldSeparator = '#';
constexpr std::string_view kSuccess = "SUCCESS";
/// The island list starts with a byte-order mark and has no separator after it.
constexpr std::string_view kListSuccess = "\uFEFFSUCCESS";
/// Far more than the window shows.
constexpr std::size_t kMostRows = 100;

std::optional<ListedIsland> ParseIsland(std::string_view row) {
    enum Column { Id, Name, Level, PlaySeconds, VisitData, DataVersion };
    const auto values = Split(row, ',');
    // The visit data is the fifth value and must be there; the data version after it may be absent
    // and then counts as 0.
    if (values.size() <= VisitData) return std::nullopt;
    const std::string_view seconds = values[PlaySeconds];
    // An empty play time stays unknown, rather than becoming zero seconds.
    return ListedIsland{.id = std::string{values[Id]},
                        .name = std::string{values[Name]},
                        .level = std::string{values[Level]},
                        .playSeconds = seconds.empty() ? std::nullopt : std::optional{Cvt::Str2Long(seconds)},
                        .visitData = std::string{values[VisitData]},
                        .dataVersion = values.size() > DataVersion ? Cvt::Str2Int(values[DataVersion]) : 0};
}

}  // namespace

bool IsSuccessReply(std::string_view reply) {
    enum Field { Status = 1 };
    const auto fields = Split(reply, kFieldSeparator);
    return fields.size() > Status && fields[Status] == kSuccess;
}

std::optional<TimeReply> ParseTimeReply(std::string_view reply) {
    enum Field { Status = 1, NewestVersion, Now };
    const auto fields = Split(reply, kFieldSeparator);
    if (fields.size() <= Now || fields[Status] != kSuccess) return std::nullopt;
    const auto now = DateTime::Parse(Trim(fields[Now]));
    if (!now) return std::nullopt;
    return TimeReply{std::string{fields[NewestVersion]}, *now};
}

BackupReply ParseBackupReply(std::string_view reply) {
    enum Field { Status = 1, Packed, DataVersion };
    const auto fields = Split(reply, kFieldSeparator);
    // Checked before the length, because a limit reply needs no further fields: "#LIMIT" alone
    // would otherwise count as missing.
    if (fields.size() > Status && fields[Status] == "LIMIT") return {BackupReply::Status::LimitReached, {}};
    if (fields.size() <= DataVersion || fields[Status] != kSuccess) return {};
    return {BackupReply::Status::Found, std::string{fields[Packed]}, Cvt::Str2Int(fields[DataVersion])};
}

std::string UnpackBackup(const BackupReply& backup) {
    return Str::Unpack(backup.packed, backup.dataVersion, kLargestBackupText);
}

std::optional<IslandList> ParseIslandList(std::string_view reply) {
    const auto fields = Split(reply, kFieldSeparator);
    if (fields.front() != kListSuccess) return std::nullopt;

    IslandList islands;
    std::unordered_set<std::string> ids;
    // The first field is the status, so 251 fields hold 250 rows, of which 100 are read. A status
    // alone gives an empty list.
    for (const std::string_view row : std::span{fields}.subspan(1, std::min(fields.size() - 1, kMostRows))) {
        auto& island = islands.emplace_back(ParseIsland(row));
        // The first row with an ID wins, and a repeat keeps its place as an empty element: rows A,
        // B, A give A, B, empty.
        if (island && !ids.insert(island->id).second) island.reset();
    }
    return islands;
}

}  // namespace qm
