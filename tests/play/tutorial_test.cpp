/*
 * Plays the tutorial from start to finish, either along its marker or with random taps in between.
 * The helpers read the message pages, check that the marker points at the expected control or
 * panel, and tap there. The guided route is split at the dig, and the second half relies on the
 * state that the first leaves behind. However the tutorial was played, the same final check is
 * applied to the island after a new launch.
 */
#include <random>
#include <set>

#include <gtest/gtest.h>

#include "foundation/run_flags.hpp"
#include "foundation/ui_lookup.hpp"
#include "model/book_manager.hpp"
#include "model/island_manager.hpp"
#include "model/object_manager.hpp"
#include "model/panel_manager.hpp"
#include "support/tutorial_guide.hpp"

namespace qm {
namespace {

/// Not the panel that the marker suggests.
constexpr int kChosenPanel = PanelAt(2, 1);

// The close button must stay hidden until the last page. With three pages the loop turns twice;
// with one it does not run.
void ReadPages(Player& player, int pages) {
    for (int page = 1; page < pages; ++page) {
        EXPECT_FALSE(player.Sees(kTutorial + "Bg/CloseBtn"));
        player.Tap(kTutorial + "Bg/SwBtn/RightBtn");
    }
    EXPECT_NE(player.Read(kTutorial + "Bg/Page/Leaf/Msg/Text"), "");
    player.Tap(kTutorial + "Bg/CloseBtn");
}

void ExpectMarkerAt(Player& player, Vec2 point) {
    // The assertion leaves this helper before an absent marker is dereferenced, but the caller
    // carries on and taps anyway.
    ASSERT_TRUE(Marked(player)) << EnumName(Step());
    EXPECT_LT(glm::distance(*Marked(player), point), 8) << EnumName(Step());
}

void TapMarked(Player& player, const Node& control) {
    // Gives the marker half a second to arrive at its new target before it is compared.
    player.Wait(0.5);
    ExpectMarkerAt(player, Canvas::ScreenBox(control).Centre());
    player.Tap(control);
}

void TapMarkedPanel(Player& player, int pnlId) {
    player.Wait(0.5);
    ExpectMarkerAt(player, player.PanelOnScreen(pnlId));
    player.TapPanel(pnlId);
}

void PlayUpToTheDig(Player& player) {
    // The cell is looked up once and used twice: after the switch to the tree tab the same node
    // offers a tree instead of soil.
    const Node firstCell = player.Find("Window/LayoutWin/Bg/Page").Children().front();
    ReadPages(player, 3);
    TapMarked(player, player.Find("Top/BtnList/Open/LayoutBtn"));
    TapMarked(player, firstCell);
    // Tapped without a marker check, since the marker suggests another panel here. From the tree
    // onwards it must point at the panel that was chosen.
    player.TapPanel(kChosenPanel);
    // The step has to advance before the tab is the marked control.
    player.WaitUntil([] { return Step() == TtrId::Ttr_0_4; }, 2);
    TapMarked(player, player.Find("Window/LayoutWin/Bg/Tab/TrBtn"));
    TapMarked(player, firstCell);
    TapMarkedPanel(player, kChosenPanel);
    ReadPages(player, 5);
    TapMarkedPanel(player, kChosenPanel);
    ReadPages(player, 5);
    TapMarked(player, player.Find("Window/LayoutWin/CloseBtn"));
    TapMarkedPanel(player, kChosenPanel);
    TapMarked(player, player.Find("Window/InfoWin/Bg/BtnList/LvUpBtn"));
    ReadPages(player, 4);
}

// Needs PlayUpToTheDig to have run just before.
void PlayFromTheDig(Player& player, const std::string& name) {
    TapMarked(player, player.Find("Top/BtnList/Open/GachaBtn"));
    TapMarked(player, player.Find("Window/GachaWin/Bg/1Btn"));
    // Declining must leave the step where it is, so the marker is expected at the same button
    // again.
    player.No();
    TapMarked(player, player.Find("Window/GachaWin/Bg/1Btn"));
    player.Yes();
    player.Wait(2);
    TapMarked(player, player.Find("Window/GachaWin/InfoPnl/Bg/CloseBtn"));
    ReadPages(player, 5);
    // An empty name cannot be confirmed; the button wakes up once something has been typed.
    EXPECT_FALSE(player.CanTap(kTutorial + "NamePnl/Ok/Btn"));
    player.Type(kTutorial + "NamePnl/NameIf", name);
    player.Tap(kTutorial + "NamePnl/Ok/Btn");
    ReadPages(player, 6);
}

/// What every way through the tutorial leaves in the save.
void ExpectAFinishedTutorial(Player& player) {
    const ObjMng& objects = ObjMng::Ins();
    EXPECT_FALSE(player.Sees("Window/TutorialWin"));
    EXPECT_FALSE(Tmp::Ins().IsTutorial || Tmp::Ins().IsOpenWin);
    EXPECT_TRUE(player.CanTap("Top/BtnList/Open/ShopBtn"));
    // Nine lands belong to the untouched island, and the tutorial adds one.
    EXPECT_EQ(PnlMng::Ins().LdCnt(), 10);
    EXPECT_EQ(objects.GetCntNotPuted(ObjId::Ld_Soil, 1), 5);
    for (const ObjId tree : {ObjId::Tr_Coin1, ObjId::Tr_Wood1, ObjId::Tr_Energy1}) {
        EXPECT_EQ(objects.GetCntNotPuted(tree, 1), 2);
    }
    EXPECT_EQ(objects.GetList(ObjId::Tr_Energy1, 2).size(), 1U);
    // The single dig yields one object, which also makes the one entry in the book.
    EXPECT_EQ(objects.SortList(ObjBs::Types::Goods).size(), 1U);
    EXPECT_EQ(BookMng::Ins().HadCnt(), 1);
    EXPECT_GT(IlMng::Ins().Lv(), 1);
}

TEST(Tutorial, IsPlayedByTapsInEitherLanguageAndSurvivesAKillAtItsEnd) {
    struct Case {
        SystemLanguage language;
        std::string welcome, typed, kept;
    };
    for (const Case& test :
         {Case{SystemLanguage::English, "Welcome to Quillmere.", "Heron Rock East", "Heron Rock"},
          Case{SystemLanguage::Japanese, "くいるめあへようこそ", "あめのしま", "あめのしま"}}) {
        Player player{FirstLaunch(),
                      {.machine = [&](HeadlessPlatform& host) { host.System().language = test.language; }}};
        EXPECT_EQ(player.Read(kTutorial + "Bg/Page/Leaf/Msg/Text"), test.welcome);
        PlayUpToTheDig(player);
        PlayFromTheDig(player, test.typed);
        // A kill gives the game no orderly end, so the last step must already have saved
        // everything.
        player.Kill();
        player.Launch();

        ExpectAFinishedTutorial(player);
        EXPECT_EQ(IlMng::Ins().Name(), test.kept);
        EXPECT_TRUE(PnlMng::Ins().GetPnl(kChosenPanel).HasBl());
        EXPECT_EQ(player.Count(ItemId::Mtl_Coin), 500);
        EXPECT_EQ(player.Count(ItemId::Mtl_Mgm), 200);
    }
}

TEST(Tutorial, StartsOverOnAnUntouchedIslandAfterARestart) {
    Player player;
    PlayUpToTheDig(player);
    player.Relaunch();
    // The land laid in the unfinished run is gone, and the whole first half must be playable
    // again.
    EXPECT_EQ(PnlMng::Ins().LdCnt(), 9);

    PlayUpToTheDig(player);
    PlayFromTheDig(player, "Again");
    player.Relaunch();
    ExpectAFinishedTutorial(player);
}

void CollectShownButtons(const Node& node, std::vector<Node>& buttons) {
    // A hidden node ends the search for its whole branch, so buttons inside closed windows are not
    // collected.
    if (!node.IsActive()) return;
    if (node.Get<Button>()) buttons.push_back(node);
    for (const Node& child : node.Children()) CollectShownButtons(child, buttons);
}

/// Taps the island or any button in sight, covered or not.
void TapAtRandom(Player& player, std::mt19937& random) {
    std::vector<Node> buttons;
    // Starting at the parent of Window takes in its siblings too.
    CollectShownButtons(player.Find("Window").Parent(), buttons);
    // The count must not be zero, which is why the empty list is tested first below.
    const auto draw = [&](std::size_t count) { return static_cast<int>(random() % count); };
    // About a third of the taps go to the island, to panels from -3 to 3 on both axes.
    if (buttons.empty() || draw(3) == 0)
        return player.TapAt(player.PanelOnScreen(PanelAt(draw(7) - 3, draw(7) - 3)));
    player.TapAt(Canvas::ScreenBox(buttons[draw(buttons.size())]).Centre());
}

TEST(Tutorial, NoOrderOfTapsSkipsAStepOrStrandsThePlayer) {
    constexpr int kMostGuidedTaps = 120;
    constexpr int kStrayTaps = 20;
    constexpr std::size_t kStepCount = 19;
    for (const Vec2 screen : {Vec2{1280, 720}, Vec2{1024, 768}, Vec2{2520, 1080}}) {
        SCOPED_TRACE(screen.x);
        // Seeding from the width repeats the same numbers for a given screen in every run.
        std::mt19937 random{static_cast<unsigned>(screen.x)};
        Player player{FirstLaunch(),
                      {.machine = [&](HeadlessPlatform& host) { host.Display().size = screen; }}};
        const auto isDone = [] { return Data::Ins().Ttr.IsComp; };
        std::set<TtrId> reached;
        for (int guided = 0; !isDone(); ++guided) {
            // Ends the test if the tutorial makes no headway; otherwise the loop would never
            // finish.
            ASSERT_LT(guided, kMostGuidedTaps) << "stuck at " << EnumName(Step());
            reached.insert(Step());
            FollowTheGuide(player);
            // Completion is checked before each stray tap, because further taps could change the
            // island that the final check expects.
            for (int stray = 0; stray < kStrayTaps && !isDone(); ++stray) {
                reached.insert(Step());
                TapAtRandom(player, random);
            }
        }
        // Steps are noted before the guided tap and before every stray one. A step that was jumped
        // over would leave the set short of 19.
        EXPECT_EQ(reached.size(), kStepCount);
        player.Relaunch();
        ExpectAFinishedTutorial(player);
    }
}

}  // namespace
}  // namespace qm
