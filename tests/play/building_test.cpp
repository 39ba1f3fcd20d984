/*
 * Builds on the island through the layout and info windows: laying, levelling, turning, raising,
 * moving, changing and collecting. A test usually taps a cell or button, then a panel, and
 * compares the panel table with the nodes of the island view, because the two must change
 * together. An object larger than one panel belongs to its anchor, and the other panels point to
 * that anchor. Kills and relaunches check that changes are stored when made and not when a window
 * closes.
 */
#include <gmock/gmock.h>

#include "engine/render/mesh.hpp"
#include "foundation/run_flags.hpp"
#include "model/object_manager.hpp"
#include "model/panel_manager.hpp"
#include "scene/components/hint.hpp"
#include "scene/island_view.hpp"
#include "support/player.hpp"

namespace qm {
namespace {

using enum ObjId;

// In front of the big tree, where nothing hides them.
constexpr int kSpot = PanelAt(0, -2);
// The four panels form a square with its anchor at `kSpot`, the footprint of an object with a side
// of 2.
constexpr int kBeside = PanelAt(1, -2);
constexpr int kFront = PanelAt(0, -3);
constexpr int kCorner = PanelAt(1, -3);

const Pnl& Panel(int pnlId) {
    return PnlMng::Ins().GetPnl(pnlId);
}

ObjId KindOf(int objId) {
    // A panel without an object holds `kNone`, which is no valid id to look up.
    return objId == Pnl::kNone ? None : ObjMng::Ins().Get(objId).BsId;
}

// Without a tab name the layout stays on the page it opens with, which shows the lands.
void OpenLayout(Player& player, const std::string& tab = "") {
    player.Tap("Top/BtnList/Open/LayoutBtn");
    if (!tab.empty()) player.Tap("Window/LayoutWin/Bg/Tab/" + tab);
}

void Pick(Player& player, std::size_t cell = 0) {
    // `at` throws if the page has fewer cells, so a missing object fails here and not at a later
    // tap.
    player.Tap(player.Find("Window/LayoutWin/Bg/Page").Children().at(cell));
}

void TapInfo(Player& player, const std::string& button) {
    player.Tap("Window/InfoWin/Bg/BtnList/" + button);
}

SavedIsland FourLands(int cornerHeight = 0) {
    return IslandAfterTutorial().WithLand(kSpot).WithLand(kBeside).WithLand(kFront).WithLand(kCorner, Ld_Soil,
                                                                                             cornerHeight);
}

TEST(Building, ALandAndATreeAreLaidPayAndAreThereAfterAKill) {
    Player player{IslandAfterTutorial()};
    OpenLayout(player);
    Pick(player);
    EXPECT_TRUE(Vm::Ins().GetPnl(kSpot).Get<Hint>()->IsShown());
    // At the start panels are open up to 3 from the centre, so 4 is just outside and the tap must
    // lay nothing.
    player.TapAt(player.PanelOnScreen(PanelAt(4, 0)));
    EXPECT_EQ(PnlMng::Ins().LdCnt(), 9) << "that ring opens at level 10";
    player.TapPanel(kSpot);

    player.Tap("Window/LayoutWin/Bg/Tab/TrBtn");
    Pick(player);
    // The first tap is on a panel without land and must be refused without ending the placing, so
    // that the second one works.
    player.TapPanel(kBeside);
    player.TapPanel(kSpot);
    // The game is killed with the layout still open, so land and tree survive only if they were
    // stored as they were laid.
    player.Kill();
    player.Launch();

    EXPECT_EQ(KindOf(Panel(kSpot).BlId), Tr_Energy1);
    EXPECT_FALSE(Panel(kBeside).HasBl());
    EXPECT_TRUE(Vm::Ins().GetPnlBl(kSpot).IsShown());
    EXPECT_EQ(Data::Ins().Il.Lv, 2) << "its first income came while the title was up";
}

TEST(Building, AnObjectIsLevelledTurnedRaisedMovedAndCollected) {
    Player player{IslandAfterTutorial()
                      .WithObject(kSpot, Gd_House1, 3)
                      .WithLand(kCorner, Ld_Sand, -1)
                      .WithCoin(30'000)
                      .WithItem(ItemId::Mtl_Wood, 4'500)
                      .WithItem(ItemId::Mtl_Mgm, 25)};
    const int house = Panel(kSpot).BlId;
    player.TapPanel(kSpot);
    // The model has parts named by level: part 4 appears once the house reaches level 4, and part
    // 7 is still hidden after that.
    EXPECT_FALSE(Vm::Ins().GetPnlBl(kSpot).Find("4").IsShown());
    for (const char* button : {"LvUpBtn", "0/DrctRBtn", "0/HeightUpBtn", "0/HeightUpBtn"})
        TapInfo(player, button);
    player.Relaunch();
    // The level from 3 to 4 takes all 30,000 coins.
    EXPECT_EQ(player.Count(ItemId::Mtl_Coin), 0);
    EXPECT_NEAR(Vm::Ins().GetPnlBl(kSpot).Position().y, 1.5, 1e-4);
    EXPECT_NEAR(ToEuler(Vm::Ins().GetPnlBl(kSpot).Rotation()).y, 90, 1e-3);

    player.TapPanel(kSpot);
    TapInfo(player, "1/MoveBtn");
    player.TapPanel(kBeside);
    EXPECT_EQ(Tmp::Ins().Mode(), Tmp::Modes::Move) << "there is no land there";
    // The corner land lies at height -1, so the house also changes height with this move.
    player.TapPanel(kCorner);
    EXPECT_EQ(Panel(kCorner).BlId, house);
    EXPECT_FALSE(Vm::Ins().GetPnlBl(kSpot));
    EXPECT_TRUE(Vm::Ins().GetPnlBl(kCorner).Find("4").IsShown());
    EXPECT_FALSE(Vm::Ins().GetPnlBl(kCorner).Find("7").IsShown());

    // The first round takes the house into the bag. The window stays for the land beneath, which
    // the second round collects, and then closes.
    for (int objectThenLand = 0; objectThenLand < 2; ++objectThenLand) {
        TapInfo(player, "0/ClctBtn");
        player.Yes();
    }
    EXPECT_FALSE(player.Sees("Window/InfoWin"));
    player.Relaunch();
    EXPECT_FALSE(ObjMng::Ins().IsPut(house));
    EXPECT_EQ(Panel(kCorner), Pnl{kCorner});
}

TEST(Building, SelectingFlashesTheWholeFootprintAndClosingEndsIt) {
    Player player{IslandAfterTutorial().WithObject(kSpot, Gd_Ship1)};
    const auto tint = [](int pnlId) { return Vm::Ins().GetPnlLd(pnlId).Get<Mesh>()->tint; };
    // Twice, because closing must leave the tint and the selection ready for another flash.
    for (int time = 0; time < 2; ++time) {
        player.TapPanel(kCorner);
        player.Wait(0.5);
        // The tap was on a covered panel, but the selection goes to the anchor.
        EXPECT_EQ(Vm::Ins().SlctPnl(), &Panel(kSpot));
        EXPECT_NE(tint(kFront), Color{});
        player.Tap("Window/InfoWin/Bg/Close/Btn");
        EXPECT_EQ(tint(kFront), Color{});
    }
}

TEST(Building, ALargeObjectNeedsFourLandsOfOneHeight) {
    for (const int cornerHeight : {0, -1}) {
        Player player{FourLands(cornerHeight).WithInBag(Gd_Ship1)};
        OpenLayout(player, "GdBtn");
        // The front land is selected first, so that the placing has a selection to clear when the
        // ship covers it.
        player.TapPanel(kFront);
        Pick(player);
        player.TapPanel(kSpot);

        const bool fits = cornerHeight == 0;
        EXPECT_EQ(Panel(kCorner).PrntId, fits ? kSpot : Pnl::kNone);
        EXPECT_EQ(player.Sees("Window/LayoutWin/Bg/InfoGr/PnlInfo"), !fits)
            << "a covered land cannot stay selected";
        EXPECT_EQ(Vm::Ins().SlctPnl() == nullptr, fits);
    }
}

TEST(Building, ChangingALandKeepsItsHeightAndWhatStandsOnIt) {
    Player player{IslandAfterTutorial().WithLand(kSpot, Ld_Ice, 2).WithObject(kSpot, Gd_Inn1, 4)};
    OpenLayout(player);
    Pick(player);
    player.TapPanel(kSpot);
    player.Tap("Window/LayoutWin/Bg/InfoGr/PnlInfo/BtnList/ChangeBtn");
    player.Wait(0.5);
    // The land was raised by 2, and the inn must still stand at the matching 1.5 after the change.
    EXPECT_NEAR(Vm::Ins().GetPnlBl(kSpot).Position().y, 1.5, 1e-4);
    EXPECT_FALSE(Vm::Ins().GetPnlBl(kSpot).Find("7").IsShown());

    player.Relaunch();
    EXPECT_EQ(KindOf(Panel(kSpot).LdId), Ld_Soil);
    EXPECT_EQ(KindOf(Panel(kSpot).BlId), Gd_Inn1);
    // The replaced ice land goes back to the bag.
    EXPECT_EQ(ObjMng::Ins().GetCntNotPuted(Ld_Ice, 1), 1);
}

TEST(Building, CollectingEverythingLeavesTheCentreAndNeverHalfAFootprint) {
    // Anchored in the second group, and reaching into the first.
    constexpr int kAcrossGroups = PanelAt(-4, 0);
    Player player{FourLands().WithLevel(10).WithObject(kAcrossGroups, Gd_Plane1)};
    OpenLayout(player);
    player.Tap("Window/LayoutWin/ClctAllBtn");
    player.Yes();
    // Collecting runs in groups over time. This stops at the moment the first group has taken the
    // right half of the plane's land, when the plane itself must already be gone.
    player.WaitUntil([] { return !Panel(kAcrossGroups + 1).HasLd(); });
    EXPECT_FALSE(Panel(kAcrossGroups).HasBl());

    player.WaitUntil([&] { return !player.Sees("Window/WaitWin"); });
    player.Relaunch();
    EXPECT_EQ(PnlMng::Ins().LdCnt(), 9);
    // Four lands of the square, four under the plane and the one from the tutorial.
    EXPECT_EQ(ObjMng::Ins().GetCntNotPuted(Ld_Soil, 1), 9);
    EXPECT_EQ(ObjMng::Ins().GetCntNotPuted(Gd_Plane1, 1), 1);
}

TEST(Building, PanelsOpenRingByRing) {
    const std::vector<std::pair<int, int>> sidesByLevel{{9, 7},   {10, 9},  {16, 11},
                                                        {59, 23}, {79, 27}, {80, 29}};
    Player player{IslandAfterTutorial(), {.pressesStart = false}};
    for (const auto& [level, side] : sidesByLevel) {
        // Levels such as 9 and 10 or 79 and 80 lie on either side of a step, so the exact level
        // that opens a ring is tested.
        Data::Ins().Il.Lv = level;
        Vm::Ins().UpdateCanPutPnlActive();
        // The nine panels of the centre have land from the start and are not counted: a side of 7
        // gives 49 - 9 = 40.
        EXPECT_EQ(Vm::Ins().GetCanPutPnlCnt(), side * side - 9);
        EXPECT_TRUE(Vm::Ins().IsOpen(PanelAt(side / 2, -side / 2)));
    }
    for (const int pnlId : PnlMng::Ins().PnlIdArray()) {
        // Ids run along rows of 29 from the far left corner: panel 0 is at (-14, 0, 14), and panel
        // 420, with column and row 14, is at the origin.
        EXPECT_EQ(Vm::Ins().GetPnl(pnlId).Position(), Vec3(pnlId % 29 - 14, 0, 14 - pnlId / 29));
    }
}

}  // namespace
}  // namespace qm
