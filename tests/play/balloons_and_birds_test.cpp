/*
 * Tests what drifts over the island and pays when tapped, and the video offers that start a fever.
 * Since balloons, birds and offers appear on timers, the tests wait in game time, with an upper
 * bound, until something is there. Taps then go through screen positions, so that picking, overlap
 * and the view are tested too. Records and item counts show how often something was paid.
 */
#include <gmock/gmock.h>

#include "app/game_master.hpp"
#include "engine/render/mesh.hpp"
#include "foundation/run_flags.hpp"
#include "foundation/ui_lookup.hpp"
#include "masterdata/language_manager.hpp"
#include "model/record_manager.hpp"
#include "scene/island_view.hpp"
#include "support/player.hpp"

namespace qm {
namespace {

constexpr int kTree = PanelAt(0, -3);
constexpr std::string_view kGetAll = "Top/CmrList/Open/BtnList/GetAllBalloonBtn";

// The tree has bare land one and two panels beside it. The nearer one is close enough for a tap to
// take the balloon, the farther one is not.
SavedIsland Orchard() {
    return IslandAfterTutorial()
        .WithLevel(15)
        .WithObject(kTree, ObjId::Tr_Coin1)
        .WithLand(kTree + 1)
        .WithLand(kTree + 2);
}

bool HasBalloon() {
    return Vm::Ins().HasBalloon({kTree});
}

int Taps(RcdId record) {
    return static_cast<int>(RcdMng::Ins().GetCnt(record));
}

Node Send(BirdTypes kind) {
    Ugui::Gc<Gm>("MonoObj")->GetBirds().Bird(kind);
    // A new bird is added as the last child, so this returns the one just sent, even if others are
    // in the air.
    return Ugui::GetTf("MonoObj").Children().back();
}

/// Waits until a tap would reach the bird well inside the screen, and says where.
Vec2 Await(Player& player, const Node& bird) {
    // Growing by -60 shrinks the screen by that much at each edge. The bird must also be the
    // topmost thing at the point, or the tap would hit something else.
    const Box inView = Box{Vec2{0}, player.GetWorld().ScreenSize()}.Grown(-60);
    player.WaitUntil(
        [&] {
            const Vec2 point = player.OnScreen(bird.Position());
            return inView.Contains(point) && player.GetWorld().GetInput().Pick(point) == bird;
        },
        75);
    return player.OnScreen(bird.Position());
}

TEST(Balloons, RiseInTheirTimeAndAreTakenByATapOnOrBesideThem) {
    Player player{Orchard()};
    player.Wait(30);
    // No balloon after 30 seconds and one within the next 40 bounds its first rise.
    EXPECT_FALSE(HasBalloon());
    player.WaitUntil(HasBalloon, 40);

    // Two panels away the tap selects the land and opens its window. One panel away it takes the
    // balloon instead and opens nothing.
    player.TapPanel(kTree + 2);
    EXPECT_TRUE(HasBalloon());
    player.Tap("Window/InfoWin/Bg/Close/Btn");
    const auto coin = player.Count(ItemId::Mtl_Coin);
    player.TapPanel(kTree + 1);
    // At least 5 coins, not exactly, because the island's income may add to them meanwhile.
    EXPECT_GE(player.Count(ItemId::Mtl_Coin), coin + 5);
    EXPECT_FALSE(player.Sees("Window/InfoWin"));

    player.WaitUntil(HasBalloon, 76);
    player.TapAt(player.OnScreen(Vm::Ins().BalloonOn(kTree).Position() + Vec3{0, 0.5f, 0}));
    player.Relaunch();
    EXPECT_EQ(Taps(RcdId::TapBalloon), 2);
}

TEST(Balloons, AMovedTreeFollowsTheViewSwitchAndIsStillCollected) {
    Player player{Orchard()};
    player.Tap("Top/CmrList/Open/BtnList/SwBalloonBtn");
    player.TapPanel(kTree);
    player.Tap("Window/InfoWin/Bg/BtnList/1/MoveBtn");
    player.TapPanel(kTree + 1);
    player.Tap("Window/InfoWin/Bg/Close/Btn");
    // Balloons were switched to invisible before the move, so the one at the new place must have
    // zero alpha too. Hidden ones still count for the button below.
    EXPECT_EQ(Vm::Ins().BalloonOn(kTree + 1).Get<Sprite>()->tint.a, 0);

    player.Wait(76);
    player.Tap(kGetAll);
    player.Wait(1);
    EXPECT_EQ(Taps(RcdId::TapBalloon), 1);
}

TEST(Birds, ComeOnlyFromLevel15) {
    for (const int level : {14, 15}) {
        Player player{IslandAfterTutorial().WithLevel(level)};
        bool hasSeenOne = false;
        for (int second = 0; second < 125; ++second) {
            // Polling once a second catches a bird that comes and goes within the 125 seconds. A
            // single look at the end could miss it.
            player.Wait(1);
            hasSeenOne = hasSeenOne || !Ugui::GetTf("MonoObj").Children().empty();
        }
        EXPECT_EQ(hasSeenOne, level == 15);
    }
}

TEST(Birds, EveryOneCrossesTheViewAndPaysOnceHoweverOftenItIsHit) {
    Player player{IslandAfterTutorial().WithLevel(15)};
    constexpr int kBirds = 24;
    for (int i = 0; i < kBirds; ++i) {
        const Node bird = Send(BirdTypes::MovieWood);
        const Vec2 point = Await(player, bird);
        // Both taps hit the same point. The total of 24 wood for 24 birds shows that the second
        // one pays nothing.
        player.Host().Events().Tap(point);
        player.TapAt(point);
        EXPECT_FALSE(bird);
    }
    EXPECT_EQ(player.Count(ItemId::Mtl_Wood), kBirds);
}

TEST(Birds, GetAllSparesTheVideoBirdWhoseFeverSendsTwoASecond) {
    Player player{IslandAfterTutorial().WithLevel(15)};
    const Node video = Send(BirdTypes::Movie);
    Send(BirdTypes::Mgm);
    player.Tap(kGetAll);
    // The crystal bird was collected. The video bird must still be in the air for the tap that
    // follows.
    EXPECT_GE(player.Count(ItemId::Mtl_Mgm), 3);

    player.TapAt(Await(player, video));
    player.Yes();
    player.Ok();
    std::vector<Node> fever;
    for (int second = 0; second < 70; ++second) {
        player.Wait(1);
        for (const Node& bird : Ugui::GetTf("MonoObj").Children()) {
            // A bird stays in view for several seconds, so it is counted the first time its node
            // is seen. Two a second for 60 seconds make 120, and the 70 seconds watched run past
            // the end.
            if (bird.Name().starts_with("Movie") && std::ranges::count(fever, bird) == 0)
                fever.push_back(bird);
        }
    }
    EXPECT_EQ(fever.size(), 120);
}

TEST(Bonuses, TheOffersGoAwayWithTheHudButtonsWhileTheIslandIsLaidOut) {
    Player player{Orchard()};
    player.WaitUntil([&] { return player.Sees("Top/MovieBtn"); }, 62);
    // The place is noted while the icon is visible, so that the empty spot can be tapped later to
    // show that the hidden icon does not react.
    const Vec2 iconSpot = Canvas::ScreenBox(player.Find("Top/MovieBtn")).Centre();
    player.Tap("Top/BtnList/Open/LayoutBtn");
    // Long enough for the balloon's first offer and for a second icon, were its timer running.
    for (int second = 0; second < 250; ++second) {
        player.Wait(1);
        ASSERT_FALSE(player.Sees("Top/MovieBtn") || player.Sees("Top/MovieBtn2"))
            << "after " << second << " s";
    }
    player.TapAt(iconSpot);
    EXPECT_FALSE(player.Dialog());

    player.Tap("Window/LayoutWin/CloseBtn");
    // The second offer is available as soon as the layout closes, with no further wait.
    EXPECT_TRUE(player.CanTap("Top/MovieBtn2"));
    player.Tap("Top/MovieBtn");
    EXPECT_EQ(player.Message(), Lm::Get(Lk::MsgIconMovie));
}

TEST(Bonuses, TheIconPaysAtOnceAndTheBalloonFeverLastsAMinute) {
    Player player{Orchard()};
    player.WaitUntil([&] { return player.Sees("Top/MovieBtn"); }, 52);
    player.Tap("Top/MovieBtn");
    player.Yes();
    player.Ok();
    EXPECT_EQ(player.Count(ItemId::Mtl_Wood), 10);
    EXPECT_THAT(player.Count(ItemId::Mtl_Mgm), testing::AllOf(testing::Ge(10), testing::Le(40)));

    player.WaitUntil([&] { return player.Sees("Top/MovieBtn2"); }, 62);
    player.Tap("Top/MovieBtn2");
    player.Yes();
    player.Ok();
    // Takes a balloon that may already be up, so that the next one has to rise in the fever's
    // short interval of about 3 seconds.
    player.TapPanel(kTree + 1);
    player.WaitUntil(HasBalloon, 3.1);
    // Still on after 50 seconds and over within 12 more: this brackets a fever of about one
    // minute.
    player.Wait(50);
    EXPECT_TRUE(Tmp::Ins().IsBalloonFever);
    player.WaitUntil([] { return !Tmp::Ins().IsBalloonFever; }, 12);
}

}  // namespace
}  // namespace qm
