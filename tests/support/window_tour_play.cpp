// The tour's stops after the tutorial.

#include <optional>

#include "foundation/format.hpp"
#include "foundation/ui_lookup.hpp"
#include "masterdata/language_manager.hpp"
#include "model/ability_manager.hpp"
#include "model/achievement_manager.hpp"
#include "model/island_manager.hpp"
#include "model/item_manager.hpp"
#include "model/object_manager.hpp"
#include "model/panel_manager.hpp"
#include "scene/island_view.hpp"
#include "support/window_tour.hpp"
#include "ui/hud/main_hud.hpp"
#include "ui/windows/dress_window.hpp"
#include "ui/windows/info_window.hpp"
#include "ui/windows/layout_window.hpp"

namespace qm {
namespace {

const std::string kDock = "Top/BtnList/Open/";
// These buttons can be tapped only while the menu window is open.
const std::string kMenu = "Window/MenuWin/Bg/Page/";
// Any panel under the tree will do, as Building looks up the owner.
constexpr int kUnderBigTree = PanelAt(1, -1);

/// The first that can be used.
void TapFirstCell(Player& player, const std::string& window) {
    // Each child of the page must carry a Button. Being interactable is not enough for the tap,
    // which still throws if something covers the cell.
    for (const Node& cell : player.Find("Window/" + window + "/Bg/Page").Children()) {
        if (cell.Get<Button>()->interactable) return player.Tap(cell);
    }
    throw std::runtime_error{window + " has no cell to tap"};
}

void SitOut(Player& player) {
    // Returns at once when no wait window is shown, and throws if one stays longer than
    // WaitUntil's default of 30 seconds.
    player.WaitUntil([&] { return !player.Sees("Window/WaitWin"); });
}

}  // namespace

void WindowTour::Beginner() {
    Stop("new-hud");
    // One word makes the button, the window and the stop: "Shop" gives ShopBtn, ShopWin and
    // "new-Shop".
    for (const std::string window : {"Shop", "Bag", "Book", "Menu"}) {
        player_->Tap(kDock + window + "Btn");
        Stop("new-" + window);
        if (window == "Shop") {
            player_->Tap("Window/ShopWin/Bg/Tab/ItBtn");
            Stop("new-Shop-It");
        } else if (window == "Menu") {
            player_->Tap(kMenu + "AcvBtn");
            Stop("new-achievements");
            // The achievements lie over the menu, so they must go before the menu's own close
            // button is tapped.
            Close("AcvWin");
        }
        Close(window + "Win");
    }
    player_->Tap(kDock + "GachaBtn");
    Stop("new-dig");
    player_->Tap("Window/GachaWin/CloseBtn");
    player_->Tap(kDock + "LayoutBtn");
    TapFirstCell(*player_, "LayoutWin");
    Stop("new-layout");
}

void WindowTour::Hud() {
    for (const ItemId id : {ItemId::Bag_FeatherBlue, ItemId::Bag_FeatherBrown, ItemId::Bag_FeatherYellow})
        ItemMng::Ins().AddTime(id, 18'000);
    // Shown by hand, so that the tour does not depend on when the game offers a bonus.
    for (const auto* bonus : {"Top/MovieBtn", "Top/MovieBtn2"}) player_->Find(bonus).SetActive(true);
    // The HUD shows what stone and iron there is only once it changes; the widest count is shown here.
    for (const ItemId id : {ItemId::Mtl_Stone, ItemId::Mtl_Iron})
        Top::Ins().UpdateMtl(id, kFifteenDigits, 0, false);
    AbMng::Ins().LeaveBonus(86'400);
    Top::Ins().AddTopMsg(2, Format(Lm::Get(Lk::IwMsgLvUp), Lm::ObjName(ObjId::Tr_BigTree), 500));
    player_->Wait(1);
    Stop("hud");
    player_->Tap("Top/MovieBtn");
    StopAtDialog("bonus-offer");
    // The offer was taken away unanswered, so the button is shown and tapped a second time to
    // accept it and reach the reward.
    player_->Find("Top/MovieBtn").SetActive(true);
    player_->Tap("Top/MovieBtn");
    player_->Yes();
    StopAtDialog("bonus-reward");

    // The button list and the camera list fold separately; the wait lets both finish moving.
    const auto tapBothLists = [this](const std::string& button) {
        for (const auto* list : {"Top/BtnList/", "Top/CmrList/"}) player_->Tap(list + button);
        player_->Wait(0.7);
    };
    tapBothLists("Open/CloseBtn");
    Stop("hud-folded");
    // Unfolds the lists again, since the help button and the dock's buttons lie under their open
    // halves.
    tapBothLists("Close/OpenBtn");

    player_->Tap("Top/CmrList/Open/BtnList/HatenaBtn");
    StopOnEachPage("help", "HelpIcWin");
    Close("HelpIcWin");
}

void WindowTour::Building() {
    const auto showPanel = [this](const std::string& stop, int pnlId) {
        // A panel covered by a larger object leads to its owner, which holds the object's id; that
        // is how one panel under the big tree finds the tree.
        const Pnl& panel = PnlMng::Ins().GetPnl(PnlMng::Ins().GetPnl(pnlId).OwnerId());
        // Passing kNone in place of the object shows the land, although the same panel also has a
        // tree in the stop before.
        InfoWin::Ins().Open(panel.LdId, stop == "panel-land" ? Pnl::kNone : panel.BlId);
        Stop(stop);
    };
    showPanel("panel-big-tree", kUnderBigTree);
    // This corner is the first panel with land that Fill scans, and Fill begins with trees.
    showPanel("panel-tree", PanelAt(-4, 4));
    showPanel("panel-land", PanelAt(-4, 4));
    InfoWin::Ins().Close();

    player_->Tap(kDock + "LayoutBtn");
    // The window opens on the land tab, so the loop has only the other two to tap.
    Stop("layout-Ld");
    for (const std::string tab : {"Tr", "Gd"}) {
        player_->Tap("Window/LayoutWin/Bg/Tab/" + tab + "Btn");
        Stop("layout-" + tab);
    }
    TapFirstCell(*player_, "LayoutWin");
    LayoutWin::Ins().UpdatePnlInfo(PnlMng::Ins().GetPnl(PanelAt(-4, 4)).BlId);
    Stop("layout-cards");
    player_->Tap("Window/LayoutWin/CloseBtn");

    DressWin::Ins().Localize();
    // The dress window is opened directly, and is given its list before it opens.
    DressWin::Ins().SetViewList({DressId::Default});
    DressWin::Ins().Open(0);
    Stop("dresses");
    Close("DressWin");
}

void WindowTour::Shelves(const std::string& name, const std::string& window,
                         const std::vector<std::string>& tabs) {
    player_->Tap(kDock + window + "Btn");
    for (const std::string& tab : tabs) {
        const std::string button = Format("Window/{0}Win/Bg/Tab/{1}Btn", window, tab);
        // The tab that is already open has a button that cannot be tapped, so it is visited as it
        // stands.
        if (player_->CanTap(button)) player_->Tap(button);
        StopOnEachPage(Format("{0}-{1}", name, tab), window + "Win");
        // The cell comes from whichever page the walk above left open. For the "Ld" tab of the
        // shop the stops are "shop-Ld-1" and so on, then "shop-Ld-detail".
        TapFirstCell(*player_, window + "Win");
        if (player_->Sees("Window/SubWin/Bg/Del")) player_->Tap("Window/SubWin/Bg/Del/SldGr/PlusBtn");
        Stop(Format("{0}-{1}-detail", name, tab));
        // The detail window would cover the next tab's button.
        Close("SubWin");
    }
    Close(window + "Win");
}

void WindowTour::Bag() {
    Shelves("bag", "Bag", {"Ld", "Tr", "Gd", "It"});
    ItemMng::Ins().Use(ItemId::Bag_SoundTest);
    Stop("sound-test");
    Close("SoundTestWin");

    player_->Tap(kDock + "BookBtn");
    StopOnEachPage("book", "BookWin");
    TapFirstCell(*player_, "BookWin");
    Stop("book-entry");
    // The entry's panel sits inside the book window and has to close first.
    Close("BookWin/InfoWin");
    Close("BookWin");

    // Using the pickaxe opens the book to choose goods from. The question that follows a choice is
    // removed unanswered, so nothing is chosen and the book can be closed.
    ItemMng::Ins().Use(ItemId::Bag_PickelPlatinum);
    Stop("book-pickaxe");
    TapFirstCell(*player_, "BookWin");
    StopAtDialog("pickaxe");
    Close("BookWin");
}

void WindowTour::Digging() {
    player_->Tap(kDock + "GachaBtn");
    Stop("dig");
    for (const std::string count : {"5", "10"}) {
        player_->Tap("Window/GachaWin/Bg/" + count + "Btn");
        player_->Yes();
        // The finds need time to appear before the first of them can be tapped.
        player_->Wait(2);
        Stop("dig-" + count);
        player_->Tap(player_->Find("Window/GachaWin/GetPnl/Bg").Children().front());
        Stop("dig-" + count + "-find");
        Close("GachaWin/InfoPnl");
        player_->Tap("Window/GachaWin/GetPnl/CloseBtn");
    }
    player_->Tap("Window/GachaWin/CloseBtn");
}

void WindowTour::Quests() {
    player_->Tap(kDock + "QuestBtn");
    auto& quests = Data::Ins().QuestDic;
    for (const auto& entry : quests) {
        Qst& quest = quests.at(entry.first);
        // Dividing by 1000 leaves twelve digits, 888'888'888'888, for both the goal and the
        // reward.
        quest.QstVal = quest.QstRwdVal = kFifteenDigits / 1000;
        // Gives the list three states: quest 0 has reached its goal, quest 2 is marked complete,
        // and the others stand halfway.
        quest.Val = quest.No == 0 ? quest.QstVal : quest.QstVal / 2;
        quest.IsComp = quest.No == 2;
    }
    player_->Wait(1);
    StopOnEachPage("quests", "QstWin");
    Close("QstWin");
}

void WindowTour::Menu() {
    player_->Tap(kDock + "MenuBtn");
    Stop("menu");
    for (const std::string window : {"St", "Intro"}) {
        player_->Tap(kMenu + window + "Btn");
        Stop("menu-" + window);
        Close(window + "Win");
    }
    player_->Tap(kMenu + "RcdBtn");
    StopOnEachPage("records", "RcdWin");
    Close("RcdWin");

    AcvMng& achievements = AcvMng::Ins();
    for (const AcvId id : achievements.GetList()) {
        const int last = static_cast<int>(achievements.Get(id).reward.size()) - 1;
        // `last` is the index of the final reward. With five rewards, TapBird is set to 4 and the
        // others to 3, so both the final stage and the one before it are shown.
        Data::Ins().AcvDic.at(id) = id == AcvId::TapBird ? last : last - 1;
    }
    player_->Tap(kMenu + "AcvBtn");
    StopOnEachPage("achievements", "AcvWin");
    // The menu itself stays open, because Visit starts from its buttons.
    Close("AcvWin");
}

void WindowTour::Visit() {
    player_->Tap(kMenu + "OtherBtn");
    Stop("wait");
    SitOut(*player_);
    // The first opening of the list brings up a two-page help window, which must be closed before
    // a cell can be tapped.
    Stop("islands-help-1");
    player_->Tap("Window/TutorialWin/Bg/SwBtn/RightBtn");
    Stop("islands-help-2");
    Close("TutorialWin");
    Stop("islands");
    TapFirstCell(*player_, "OtherWin");
    SitOut(*player_);
    Stop("visit");
    // The visited island is a copy of the player's own, so this corner of its nine by nine panels
    // has land.
    player_->TapPanel(PanelAt(4, -4));
    Stop("visit-card");
    player_->Tap("OtherTop/BackIlBtn");
    SitOut(*player_);
    Close("OtherWin");

    auto& script = player_->Host().Http().script;
    // A copy is needed: `script` refers to the host's own function, and a replacement that called
    // it would call itself without end.
    const auto listing = script;
    script = [listing](const HttpRequest& request) -> std::optional<HttpReply> {
        // Only the listing is emptied, to a success without rows; the time is still served by the
        // original script.
        if (request.url.ends_with("dget_v2.php"))
            return HttpReply{HttpReply::Outcome::Success, "\uFEFFSUCCESS"};
        return listing(request);
    };
    player_->Tap(kMenu + "OtherBtn");
    SitOut(*player_);
    Stop("islands-none");
    // Put back so that later requests get the five islands again.
    script = listing;
    Close("OtherWin");
    // Closes the menu that Menu left open, so that Dialogs starts from the bare screen.
    Close("MenuWin");
}

}  // namespace qm
