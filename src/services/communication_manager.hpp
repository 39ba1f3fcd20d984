#pragma once

#include <optional>
#include <string>

#include "foundation/run.hpp"
#include "foundation/singleton.hpp"
#include "services/communication.hpp"

namespace qm {

/// The communication (Cmn) manager: the game's requests to its server. Every action may be empty. Where
/// `showNgMsg` asks for it, a failure shows a dialog first, and the failure action waits for its OK.
class CmnMng : public Singleton<CmnMng> {
public:
    void Post(std::string url, bool showNgMsg, std::optional<HttpForm> form, ReplyAction okAc,
              Action networkErrAc, Action serverErrAc, ReplyPrivacy privacy = ReplyPrivacy::Open);

    /// Sets the game's clock by the server or its fallback, or else to local time.
    void GetTime(bool showNgMsg, Action okAc, Action ngAc);
    /// Uploads the player's figures and the visit copy, never with a dialog.
    void SetPlayerData(ReplyAction okAc = {}, const Action& ngAc = {});
    /// Uploads the backup as it is one second from now.
    void SetBackUp(bool isShowNgMsg, ReplyAction okAc, Action networkErrAc, Action serverErrAc);
    /// Asks one second from now, always with dialogs. `ParseBackupReply` reads the reply.
    void GetBackUp(std::string backupId, ReplyAction okAc, Action ngAc);
    /// `ParseIslandList` reads the reply.
    void GetOtherIsland(bool showNgMsg, ReplyAction okAc, const Action& ngAc);

    const std::string GET_TIME = MainHost() + "vget.php";
    const std::string GET_TIME_SUB = Run::Current().Servers().fallback + "vget.php";
    const std::string SET_PLAYER_DATA = MainHost() + "dupdate.php";
    const std::string SET_BACK_UP = MainHost() + "backup_put.php";
    const std::string GET_BACK_UP = MainHost() + "backup_get.php";
    const std::string GET_OTHER = MainHost() + "dget_v2.php";

private:
    static const std::string& MainHost() { return Run::Current().Servers().main; }
};

}  // namespace qm
