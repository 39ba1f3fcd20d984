/*
 * Builds the forms for the game server's requests and decides what counts as success. Each request
 * goes through CmnMng::Post, which can put an error dialog in front of the failure actions, and on
 * to Cmn. GetTime falls back to a second server and then to the local clock, so the clock is set
 * whichever way it ends. The two backup calls wait before they send. Replies come after these
 * methods have returned, so the callbacks hold copies of what they need.
 */
#include "services/communication_manager.hpp"

#include <utility>

#include "engine/core/log.hpp"
#include "foundation/device.hpp"
#include "foundation/routine_runner.hpp"
#include "foundation/run_flags.hpp"
#include "foundation/time_manager.hpp"
#include "foundation/version.hpp"
#include "masterdata/language_manager.hpp"
#include "model/data.hpp"
#include "model/island_manager.hpp"
#include "model/item_manager.hpp"
#include "model/save/visit_copy.hpp"
#include "services/server_dialogs.hpp"
#include "services/server_replies.hpp"

namespace qm {
namespace {

/// Long enough for the wait window to be seen.
constexpr float kBackupDelaySeconds = 1;

// The text is looked up when the failure happens, so it is in the language of that moment. The
// action goes to the dialog instead of being run here.
Action AfterDialog(Lk message, Action action) {
    return [message, action = std::move(action)] {
        Run::Require<ServerDialogs>().ShowError(Lm::Get(message), action);
    };
}

std::string Version() {
    return std::to_string(Ver::IntVer());
}

HttpForm PlayerDataForm() {
    const IlMng& island = IlMng::Ins();
    Data& data = Data::Ins();
    // Refreshes the visit data from the current island; without it, the form would pack whatever
    // the last update left.
    data.UpdateOtherIslandData();
    // The version really is sent twice.
    return {{"pid", island.PlayerNo()},
            {"pname", island.Name()},
            {"lv", std::to_string(island.Lv())},
            {"fragment", std::to_string(ItemMng::Ins().Get(ItemId::Mtl_Mgm).Cnt)},
            {"fragment_sum", std::to_string(island.AllMgm())},
            {"island", PackVisitCopy(data.OtherIslandData)},
            {"version", Version()},
            {"aid", UtAndroid::DevId()},
            {"playtime", std::to_string(data.PlayTime)},
            {"version", Version()}};
}

/// Nothing when the backup is larger than the server keeps or than a restore takes.
std::optional<HttpForm> BackupForm() {
    const IlMng& island = IlMng::Ins();
    Data& data = Data::Ins();
    // Must come before packing, or the backup would hold an earlier state of the game.
    data.UpdateBackUpData();
    std::optional<std::string> packed = PackBackup(data.BackUpData);
    if (!packed) return std::nullopt;
    return HttpForm{{"backupid", island.BackUpId()},
                    {"pid", island.PlayerNo()},
                    {"data", std::move(*packed)},
                    {"version", Version()}};
}

std::string NoAnswerText() {
    const ServerAddresses& servers = Run::Current().Servers();
    std::string text = "The game server at " + servers.main + " did not answer";
    // Names the second server only if it differs from the first, so one address is not listed
    // twice.
    if (servers.fallback != servers.main) text += ", nor the one at " + servers.fallback;
    return text + "; playing on local time";
}

}  // namespace

void CmnMng::Post(std::string url, bool showNgMsg, std::optional<HttpForm> form, ReplyAction okAc,
                  Action networkErrAc, Action serverErrAc, ReplyPrivacy privacy) {
    if (showNgMsg) {
        // Wrapped before both are moved on below. With showNgMsg false, the actions run without
        // any dialog.
        networkErrAc = AfterDialog(Lk::MsgCmnNetworkErr, std::move(networkErrAc));
        serverErrAc = AfterDialog(Lk::MsgCmnServerErr, std::move(serverErrAc));
    }
    Cmn::Ins().Post(std::move(url), std::move(form), std::move(okAc), std::move(networkErrAc),
                    std::move(serverErrAc), privacy);
}

// Asks the main server, then on a network or status error the fallback, and then uses local time.
// Exactly one of okAc and ngAc follows, each after the clock is set.
void CmnMng::GetTime(bool showNgMsg, Action okAc, Action ngAc) {
    const Action useLocalTime = [ngAc = std::move(ngAc)] {
        TmMng::Ins().InitLocal();
        CallIfSet(ngAc);
    };
    const ReplyAction useReply = [useLocalTime, okAc = std::move(okAc)](const std::string& reply) {
        const auto time = ParseTimeReply(reply);
        // A reply that can't be parsed ends the search: if the main server answers with some web
        // page, local time is used and the fallback is not asked.
        if (!time) return useLocalTime();
        // Stored before okAc runs, so that okAc can already compare versions.
        Tmp::Ins().NewestVer = time->newestVersion;
        TmMng::Ins().InitNet(time->now);
        CallIfSet(okAc);
    };
    // Without a dialog the player would learn of it only when a feature of the server fails.
    const Action unanswered = [=] {
        if (!showNgMsg) Log::Write(NoAnswerText(), LogType::Warning);
        useLocalTime();
    };
    const Action askFallback = [=, this] {
        Post(GET_TIME_SUB, showNgMsg, std::nullopt, useReply, unanswered, unanswered);
    };
    // No dialog here, whatever showNgMsg says, since the fallback may still answer. The player
    // thus sees at most one.
    Post(GET_TIME, false, std::nullopt, useReply, askFallback, askFallback);
}

// The form is built during the call, so it shows the game as it is now. Both kinds of failure end
// in ngAc.
void CmnMng::SetPlayerData(ReplyAction okAc, const Action& ngAc) {
    Post(SET_PLAYER_DATA, false, PlayerDataForm(), std::move(okAc), ngAc, ngAc);
}

void CmnMng::SetBackUp(bool isShowNgMsg, ReplyAction okAc, Action networkErrAc, Action serverErrAc) {
    // Only the server's word that it stored the backup makes it stored: a page of some other host is not.
    const Action refused = isShowNgMsg ? AfterDialog(Lk::MsgCmnServerErr, serverErrAc) : serverErrAc;
    const ReplyAction stored = [okAc = std::move(okAc), refused](const std::string& reply) {
        // A reply with a good HTTP status can still be a refusal, and is then treated like a
        // server error, dialog included.
        if (!IsSuccessReply(reply)) return CallIfSet(refused);
        CallIfSet(okAc, reply);
    };
    const auto send = [=, this] {
        // Packed inside the delayed step, so the backup holds the game as it is when sent, not as
        // it was a second earlier.
        std::optional<HttpForm> form = BackupForm();
        // The server would refuse it, or the restore: the game must not call that stored.
        if (!form) {
            Log::Write("The backup is too large to be restored, and was not sent", LogType::Warning);
            return CallIfSet(refused);
        }
        // Passes the bare serverErrAc, as Post adds the dialog itself; passing refused would show
        // it twice.
        Post(SET_BACK_UP, isShowNgMsg, std::move(form), stored, networkErrAc, serverErrAc);
    };
    Ic::Ins().Do(send, kBackupDelaySeconds);
}

void CmnMng::GetBackUp(std::string backupId, ReplyAction okAc, Action ngAc) {
    // Copied into the delayed step, which runs after this method's own variables are gone.
    const HttpForm form{{"backupid", std::move(backupId)}};
    // The reply holds the backup code, which is all it takes to fetch this game.
    const auto send = [=, this] { Post(GET_BACK_UP, true, form, okAc, ngAc, ngAc, ReplyPrivacy::Secret); };
    Ic::Ins().Do(send, kBackupDelaySeconds);
}

void CmnMng::GetOtherIsland(bool showNgMsg, ReplyAction okAc, const Action& ngAc) {
    // Sends the player's own number; the choice of island is left to the server.
    const HttpForm form{{"pid", IlMng::Ins().PlayerNo()}, {"version", Version()}};
    Post(GET_OTHER, showNgMsg, form, std::move(okAc), ngAc, ngAc);
}

}  // namespace qm
