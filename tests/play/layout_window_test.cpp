/*
 * Plays the layout window, where things from the bag are laid out on the island, and the info
 * window of an object that already stands there. A pick in a bag cell decides what the next tap on
 * a panel does, so the tests pick first, tap the panel second and use the buttons for that panel
 * last. Bag counts, page numbers and marks are then read back from the windows.
 */
#include <gmock/gmock.h>

#include "foundation/ui_lookup.hpp"
#include "masterdata/language_manager.hpp"
#include "model/panel_manager.hpp"
#include "support/player.hpp"

namespace qm {
namespace {

const std::string kLayout = "Window/LayoutWin/Bg/";
const std::string kPanelButtons = kLayout + "InfoGr/PnlInfo/BtnList/";
// Nothing lies here until a test adds land or an object, or lays soil from the bag.
constexpr int kSpot = PanelAt(2, 0);

// The index counts cells on the current page, hidden ones included, and at() throws if there is no
// such cell. Cells are fetched anew for each check, since their contents change with the page.
Node Cell(Player& player, int index) {
    return player.Find(kLayout + "Page").Children().at(index);
}

// The window opens on the land tab, so that one needs no tap.
void OpenTab(Player& player, const std::string& tab) {
    player.Tap("Top/BtnList/Open/LayoutBtn");
    if (tab != "LdBtn") player.Tap(kLayout + "Tab/" + tab);
}

TEST(LayoutWindow, GroupsByLevelAndStepsBackWhenTheLastPageEmpties) {
    SavedIsland island = IslandAfterTutorial().WithLand(kSpot);
    // Two energy trees of each level make ten groups, which fill the first page. The bag already
    // had one of level 1, hence "x 3", and the single coin tree is left alone on page two.
    for (int level = 1; level <= 10; ++level) island.WithInBag(ObjId::Tr_Energy1, 2, level);
    Player player{island.WithInBag(ObjId::Tr_Coin1)};
    OpenTab(player, "TrBtn");
    EXPECT_EQ(Ugui::GetTxt(Cell(player, 0), "Cnt/Text")->text, "x 3");
    EXPECT_EQ(Ugui::GetTxt(Cell(player, 9), "Lv/Text")->text, "Lv 10");
    EXPECT_FALSE(player.CanTap(kLayout + "SwBtn/LeftBtn"));

    player.Tap(kLayout + "SwBtn/RightBtn");
    EXPECT_EQ(player.Read(kLayout + "SwBtn/PageNo"), "2 / 2");
    EXPECT_FALSE(Cell(player, 1).IsShown());
    player.Tap(Cell(player, 0));
    // Placing the only coin tree empties page two, so the window must go back to page one and drop
    // the pick along with its info.
    player.TapPanel(kSpot);
    EXPECT_EQ(player.Read(kLayout + "SwBtn/PageNo"), "1 / 1");
    EXPECT_TRUE(Cell(player, 9).IsShown());
    EXPECT_FALSE(player.Sees(kLayout + "InfoGr/BagInfo"));
}

TEST(LayoutWindow, OffersChangeOnlyForSomethingDifferentOfTheSameSize) {
    struct Case {
        ObjId placed;
        int level;
        std::string tab;
        bool canChange;
    };
    // The bag's first tree is a level-1 energy tree, and its only land is soil.
    const std::vector<Case> cases{
        {ObjId::Tr_Energy1, 1, "TrBtn", false}, {ObjId::Tr_Energy1, 2, "TrBtn", true},
        {ObjId::Tr_Coin1, 1, "TrBtn", true},    {ObjId::Gd_CastleRuins1, 1, "TrBtn", false},
        {ObjId::Tr_Coin1, 1, "LdBtn", true},    {ObjId::Gd_CastleRuins1, 1, "LdBtn", false},
    };
    // A level of its own counts as different, as the energy trees show. The ruins differ in size
    // from both the tree and the soil, so neither can take their place.
    for (const auto& [placed, level, tab, canChange] : cases) {
        Player player{IslandAfterTutorial().WithLand(kSpot, ObjId::Ld_Sand).WithObject(kSpot, placed, level)};
        OpenTab(player, tab);
        player.Tap(Cell(player, 0));
        player.TapPanel(kSpot);
        // Shows that the panel's buttons are up, so an absent change button means a refusal and
        // not a closed panel.
        ASSERT_TRUE(player.CanTap(kPanelButtons + "ClctBtn"));
        EXPECT_EQ(player.CanTap(kPanelButtons + "ChangeBtn"), canChange) << EnumName(placed) << level << tab;
    }
}

TEST(LayoutWindow, ThePickStaysMarkedWhenItsLikeIsCollected) {
    Player player{IslandAfterTutorial().WithInBag(ObjId::Ld_Soil)};
    OpenTab(player, "LdBtn");
    player.Tap(Cell(player, 0));
    // The first tap lays one soil, taking the stock from 2 to 1; the second selects the panel that
    // now has it. Collecting brings the stock back to 2 and must leave the ring on the cell.
    player.TapPanel(kSpot);
    player.TapPanel(kSpot);
    player.Tap(kPanelButtons + "ClctBtn");
    EXPECT_EQ(Ugui::GetTxt(Cell(player, 0), "Cnt/Text")->text, "x 2");
    EXPECT_TRUE(Cell(player, 0).Find("Ring").IsShown());
}

TEST(InfoWindow, CollectingEndsAMoveThatWasBegun) {
    Player player{IslandAfterTutorial().WithObject(kSpot, ObjId::Tr_Coin1)};
    player.TapPanel(kSpot);
    player.Tap("Window/InfoWin/Bg/BtnList/1/MoveBtn");
    EXPECT_TRUE(player.Sees("Top/MsgSv/Please select a location to move."));
    player.Tap("Window/InfoWin/Bg/BtnList/0/ClctBtn");
    player.Yes();
    EXPECT_FALSE(player.Find("Top/MsgSv/Please select a location to move."));
    // A move still under way would take this tap as its target. The land remaining at the first
    // spot shows that it did not.
    player.TapPanel(PanelAt(3, 1));
    EXPECT_TRUE(PnlMng::Ins().GetPnl(kSpot).HasLd());
}

TEST(InfoWindow, FollowsAChangeOfLanguageAndLeavesNoLineOfAMoveBehind) {
    Player player{IslandAfterTutorial().WithObject(kSpot, ObjId::Tr_Coin1)};
    player.TapPanel(kSpot);
    player.Tap("Window/InfoWin/Bg/BtnList/1/MoveBtn");
    // Goes through the menu to the settings, switches to Japanese and closes both, while the info
    // window stays open with its move begun.
    for (const auto* button :
         {"Top/BtnList/Open/MenuBtn", "Window/MenuWin/Bg/Page/StBtn", "Window/StWin/Bg/Lng/JpTgl",
          "Window/StWin/Bg/CloseBtn", "Window/MenuWin/Bg/CloseBtn"}) {
        player.Tap(button);
    }
    // The expected name is looked up after the switch, so it is already the Japanese one.
    EXPECT_THAT(player.Read("Window/InfoWin/Bg/Name/Text"), testing::HasSubstr(Lm::ObjName(ObjId::Tr_Coin1)));
    player.Tap("Window/InfoWin/Bg/Close/Btn");
    // The line was made before the switch, so it is sought by its English text.
    EXPECT_FALSE(player.Find("Top/MsgSv/Please select a location to move."));
}

}  // namespace
}  // namespace qm
