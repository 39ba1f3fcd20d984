/*
 * Fetches the list of other players' islands, draws it in rows and switches the screen between
 * home and a visit. A reply is parsed into islandDic_, and each row takes its island's id as its
 * name, so a tap leads from the row back to the entry. StartVisit notes the id in Tmp, hides the
 * scene and swaps the windows before it runs the crossing; ArriveHome brings windows and scene
 * back.
 */
#include "ui/windows/other_islands_window.hpp"

#include <utility>

#include "foundation/convert.hpp"
#include "foundation/format.hpp"
#include "foundation/routine_runner.hpp"
#include "foundation/run_flags.hpp"
#include "foundation/scene_roots.hpp"
#include "foundation/ui_lookup.hpp"
#include "masterdata/language_manager.hpp"
#include "model/quest_manager.hpp"
#include "scene/island_view.hpp"
#include "services/communication_manager.hpp"
#include "ui/controls.hpp"
#include "ui/hud/main_hud.hpp"
#include "ui/hud/visiting_hud.hpp"
#include "ui/window_manager.hpp"
#include "ui/windows/info_window.hpp"
#include "ui/windows/menu_window.hpp"
#include "ui/windows/tutorial_window.hpp"
#include "ui/windows/wait_window.hpp"

namespace qm {
namespace {

constexpr float kUploadDelaySeconds = 0.5f;
constexpr float kFetchDelaySeconds = 1;

UserData Present(const ListedIsland& island) {
    const std::string time =
        island.playSeconds ? Cvt::Long2HHMMStr(Lm::Get(Lk::HHMM), *island.playSeconds) : "";
    return {island.name, island.level, time, island.visitData, island.dataVersion};
}

void DrawRow(const Node& row, const UserData& island) {
    Ugui::SetTxt(row, "Name", island.Name);
    Ugui::SetTxt(row, "Data/Lv/Text", Format(Lm::Get(Lk::OwIslandLv), island.Lv));
    const std::string& time = island.PlayerTime;
    Ugui::SetTxt(row, "Data/Pt/Text", time.empty() ? "" : Format("{0} {1}", Lm::Get(Lk::PlayTime), time));
}

}  // namespace

OtherWin::OtherWin() : Window{{.name = "OtherWin", .holdsCamera = false}} {
    // The row's name is read at the tap, not here, because UpdatePage renames the rows with each
    // new list.
    for (const Node& row : Bg.Find("Page").Children()) OnTap(row, [this, row] { StartVisit(row.Name()); });
    OnTap(Bg, "UpdateBtn", [this] { GetOtherIsland({}); });
}

void OtherWin::Localize() {
    SetLabels(Bg, {{"Ttl", Lk::Other}, {"Msg", Lk::OwMsg}});
}

void OtherWin::AfterOpenWindow() {
    TutorialWin::Ing().Show(TtrNo::Ttr_Other);
    QstMng::Ins().ResetQst();
    // Reads and clears the flag in one step. The first opening fetches, and so does one after an
    // ordinary close, but not the one by which SwWindow returns from a visit.
    if (!std::exchange(fetchesOnOpening_, false)) return;

    // The upload starts after half a second and the fetch after a whole one, so the player's own
    // data goes out before the list is asked for.
    Ic::Ins().Do([] { CmnMng::Ins().SetPlayerData(); }, kUploadDelaySeconds);
    // A failed fetch closes the window here, as there may be no list to show. The update button
    // passes an empty action instead, and the rows already drawn stay.
    GetOtherIsland([this] { Close(); });
}

void OtherWin::GetOtherIsland(const Action& ngAc) {
    WaitWin::Ins().OpenConnecting();

    const Action giveUp = [ngAc] {
        CallIfSet(ngAc);
        WaitWin::Ins().Close();
    };
    const ReplyAction show = [this, giveUp](const std::string& reply) {
        if (const auto islands = ParseIslandList(reply)) {
            UpdatePage(*islands);
            WaitWin::Ins().Close();
        } else {
            WinMng::Ins().OpenMsgOkWin(Lm::Get(Lk::MsgCmnServerErr));
            giveUp();
        }
    };
    Ic::Ins().Do([show, giveUp] { CmnMng::Ins().GetOtherIsland(true, show, giveUp); }, kFetchDelaySeconds);
}

void OtherWin::UpdatePage(const IslandList& islands) {
    islandDic_.clear();
    FillChildren(Bg.Find("Page"), islands,
                 [this](const Node& row, const std::optional<ListedIsland>& island) {
                     // A row with no island left for it is hidden and keeps its old name.
                     if (!island) return row.SetActive(false);
                     row.SetName(island->id);
                     DrawRow(row, islandDic_[island->id] = Present(*island));
                 });
}

void OtherWin::StartVisit(const std::string& id) {
    const auto listed = islandDic_.find(id);
    if (listed == islandDic_.end()) return;
    // Must be set before SwWindow(false), which looks the island up by this id with at() and would
    // throw on one that is not listed.
    Tmp::Ins().OtherIslandId = id;
    SwObjWt(false);
    SwWindow(false);
    WaitWin::Ins().OpenWaiting();

    const UserData& island = listed->second;
    Ic::Ins().Do(Vm::Ins().GoOtherIsland(island.Ver, island.Data, [] {
        WaitWin::Ins().Close();
        SwObjWt(true);
    }));
}

void OtherWin::SwWindow(bool isOpen) {
    Tmp& flags = Tmp::Ins();
    flags.IsOtherIsland = !isOpen;
    // Cleared before Open, or AfterOpenWindow would fetch the list again on the way home.
    fetchesOnOpening_ = false;
    if (isOpen) {
        Open();
        MenuWin::Ins().Open();
        Top::Ins().Open();
        OtherTop::Ins().Close();
        flags.OtherIslandId.clear();
    } else {
        // Read while OtherIslandId still holds the visited island; the way home clears it.
        const UserData& island = islandDic_.at(flags.OtherIslandId);
        Close();
        MenuWin::Ins().Close();
        Top::Ins().Close();
        OtherTop::Ins().Open(island.Name, island.Lv, island.PlayerTime);
        InfoWin::Ins().Close();
    }
}

void OtherWin::SwObjWt(bool isShown) {
    Tf::Ins().Wt().SetActive(isShown);
    Tf::Ins().Obj().SetActive(isShown);
}

void OtherWin::ArriveHome() {
    WaitWin::Ins().Close();
    SwWindow(true);
    SwObjWt(true);
}

}  // namespace qm
