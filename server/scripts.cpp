#include "server/scripts.hpp"

#include <iterator>
#include <tuple>

#include <fmt/format.h>

#include "server/refusal.hpp"

namespace qm::server {
namespace {

constexpr const char* kNewestVersion = QUILLMERE_VERSION;

// A reply is cut into fields at "#". The status is field 1, but in the list of islands field 0, after a
// byte-order mark.
constexpr const char* kSuccess = "#SUCCESS";
constexpr const char* kLimit = "#LIMIT";
constexpr const char* kNoBackup = "#NOT_FOUND";
constexpr const char* kListSuccess = "\uFEFFSUCCESS";

const std::string& PlayerNo(const Form& form) {
    return form.Word("pid", kMaxPlayerNoBytes);
}

std::int64_t DataVersion(const Form& form) {
    return form.Number("version", 0, std::numeric_limits<std::int32_t>::max());
}

/// A capital letter and ten digits.
const std::string& BackupCode(const Form& form) {
    constexpr std::size_t kLength = 11;
    const std::string& code = form.Word("backupid", kLength);
    Form::Require(code.size() == kLength && code[0] >= 'A' && code[0] <= 'Z' &&
                      code.find_first_not_of("0123456789", 1) == std::string::npos,
                  "backupid");
    return code;
}

/// The crystals and the device id belong to a well-formed upload, but nothing needs them, so none is kept.
void CheckUnkeptFields(const Form& form) {
    for (const char* name : {"fragment", "fragment_sum"}) {
        std::ignore = form.Number(name, std::numeric_limits<std::int64_t>::min());
    }
    Form::Require(form.Text("aid", kMaxDeviceIdBytes).find_first_of(",#") == std::string::npos, "aid");
}

/// The list has no escapes, so the separators in a name become their full-width forms.
std::string ListedName(std::string_view name) {
    std::string listed;
    for (const char c : name) {
        switch (c) {
            case ',': listed += "，"; break;
            case '#': listed += "＃"; break;
            default: listed += c;
        }
    }
    return listed;
}

}  // namespace

std::string Scripts::GetTime(const Call& call) {
    return fmt::format("{}#{}#{}", kSuccess, kNewestVersion, call.Now.LocalText());
}

std::string Scripts::PutIsland(const Call& call) {
    const Form& form = call.Fields;
    CheckUnkeptFields(form);
    const Island island{.PlayerNo = PlayerNo(form),
                        .Name = form.Text("pname", kMaxNameBytes),
                        .Level = form.Number("lv", 1, kMaxIslandLevel),
                        .PlaySeconds = form.Number("playtime"),
                        .VisitData = form.Packed("island", kMaxVisitDataBytes),
                        .Version = DataVersion(form)};

    // Not worth a wait for the disk: the game sends its island again at every launch.
    store_.Write([&] { store_.PutIsland(island); }, false);
    return kSuccess;
}

std::string Scripts::ListIslands(const Call& call) {
    const std::string& asker = PlayerNo(call.Fields);
    std::ignore = DataVersion(call.Fields);

    const std::vector<Island> islands = store_.RandomIslands(kListedIslands, asker);

    std::string reply = kListSuccess;
    for (const Island& island : islands) {
        fmt::format_to(std::back_inserter(reply), "#{},{},{},{},{},{}", island.PlayerNo,
                       ListedName(island.Name), island.Level, island.PlaySeconds, island.VisitData,
                       island.Version);
    }
    return reply;
}

std::string Scripts::PutBackup(const Call& call) {
    const std::string& code = BackupCode(call.Fields);
    const std::string& player = PlayerNo(call.Fields);
    const Backup backup{call.Fields.Packed("data", kMaxBackupBytes), DataVersion(call.Fields)};
    const std::int64_t day = call.Now.LimitDay();

    // A new code counts against the address once it is stored, and not when the store fails.
    bool isNewCode = false;
    try {
        store_.Write(
            [&] {
                if (const auto owner = store_.OwnerOf(code); owner != player) {
                    // The answer tells whether a code is in use, so without a limit this would be a way to
                    // guess codes.
                    if (!newCodes_.TryCount(call.Client, day)) {
                        throw Refusal(Status::TooManyRequests, "too many new codes from one address");
                    }
                    if (owner) throw Refusal(Status::Forbidden, "the code belongs to another player");
                    isNewCode = true;
                }
                store_.PutBackup(code, player, backup);
            },
            true);
    } catch (const Refusal&) {
        throw;
    } catch (const DiskFailure&) {
        // The backup may well be stored, and readable, under the new code.
        throw;
    } catch (...) {
        if (isNewCode) newCodes_.Refund(call.Client, day);
        throw;
    }
    return kSuccess;
}

std::string Scripts::GetBackup(const Call& call) {
    // Whatever the player typed is a fair question, with "no such backup" as its answer.
    const std::string& code = call.Fields.Bytes("backupid", kMaxTypedCodeBytes);
    const std::int64_t day = call.Now.LimitDay();

    // Counted before the look-up and given back when the code is right, so that guesses at the same moment
    // cannot pass the limit together.
    if (!wrongCodes_.TryCount(call.Client, day)) return kLimit;
    // The reply holds about as much as the backup, which is read only once there is room for that.
    const auto holdReply = [&](std::size_t bytes) {
        if (!call.HoldReply(bytes)) throw Refusal(Status::Busy, "too little memory for the reply now");
    };
    std::optional<Backup> backup;
    try {
        backup = store_.GetBackup(code, holdReply);
    } catch (...) {
        wrongCodes_.Refund(call.Client, day);
        throw;
    }
    if (!backup) return kNoBackup;
    wrongCodes_.Refund(call.Client, day);

    bool isTaken = false;
    store_.Write([&] { isTaken = store_.TakeFetch(code, day, kFetchesPerCodeAndDay); }, false);
    if (!isTaken) return kLimit;
    return fmt::format("{}#{}#{}", kSuccess, backup->Data, backup->Version);
}

}  // namespace qm::server
