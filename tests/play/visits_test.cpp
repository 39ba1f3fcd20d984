/*
 * Checks visits to other players' islands by playing both sides of them against one stand-alone
 * online world. An island enters that world either from a real game, through Settle(), or as a
 * hand-made upload, through Forge(). The visiting Player then opens the list, crosses to a row and
 * comes home, while the tests read the screen, the models and the game's singletons. Two tests
 * script the server's reply instead, to feed the list records of their own. An upload has to come
 * before the fetch of the list that should show it.
 */
#include <gmock/gmock.h>

#include "foundation/json.hpp"
#include "foundation/run_flags.hpp"
#include "foundation/scene_roots.hpp"
#include "foundation/text_compression.hpp"
#include "foundation/ui_lookup.hpp"
#include "foundation/version.hpp"
#include "masterdata/language_manager.hpp"
#include "model/island_manager.hpp"
#include "model/object_manager.hpp"
#include "model/save/visit_copy.hpp"
#include "play/online_world.hpp"
#include "scene/island_view.hpp"

namespace qm {
namespace {

using namespace std::chrono_literals;
using testing::StartsWith;

constexpr int kBigTree = PanelAt(-1, 1);
// Bare on the traveller's own island, so a land found here betrays a visited one.
constexpr int kOutlier = PanelAt(3, -3);
// A row's node is named by its player's number, which the tests append.
const std::string kRows = "Window/OtherWin/Bg/Page/";

class Visits : public testing::Test {
protected:
    /// Plays until the launch has uploaded the island, and gives the player number.
    std::string Settle(const SavedIsland& island) {
        // The host lives until this function returns, so the number below is still read from its
        // game.
        const Player host{island, world.Options(false)};
        return IlMng::Ins().PlayerNo();
    }

    /// Uploads what no game would.
    void Forge(const std::string& id, const std::string& name, const std::string& visitData) {
        // The island data is passed on as given, so it need not be anything that PackVisitCopy()
        // could produce.
        const HttpForm form{
            {"pid", id},       {"pname", name},       {"lv", "42"},
            {"fragment", "0"}, {"fragment_sum", "0"}, {"island", visitData},
            {"aid", "0"},      {"playtime", "3700"},  {"version", std::to_string(Ver::IntVer())}};
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(world.Ask("dupdate.php", form).outcome, HttpReply::Outcome::Success);
    }

    static void OpenList(Player& player) {
        TapInMenu(player, "OtherBtn");
        SitOutTheWait(player);
    }
    // Serves for a row, the update button and the way back alike, since a wait follows each of
    // them.
    static void Cross(Player& player, const std::string& button) {
        player.Tap(button);
        SitOutTheWait(player);
    }
    // Hidden children of the page are left out, so the count is of rows that the player can see.
    static auto ListedCount(Player& player) {
        return std::ranges::count_if(player.Find("Window/OtherWin/Bg/Page").Children(), &Node::IsShown);
    }
    // Reads the models of the island in view, so it tells of the host only after crossing to it.
    static bool OffersGift() {
        return Vm::Ins().GetPnlLd(kBigTree).Find("Tr_BigTree/BalloonGetItem").IsShown();
    }
    // Home means that the list is still open and usable, the menu and world are back, and the
    // visit's flag and HUD are gone. The outlier must have no land again, which shows that the
    // visited models were replaced.
    static void ExpectHome(Player& player) {
        EXPECT_TRUE(player.CanTap("Window/OtherWin/Bg/UpdateBtn"));
        EXPECT_TRUE(player.Sees("Window/MenuWin") && player.Sees("Top") && Tf::Ins().Wt().IsShown());
        EXPECT_FALSE(player.Sees("OtherTop") || Tmp::Ins().IsOtherIsland);
        EXPECT_TRUE(Vm::Ins().GetPnlLd(kBigTree).IsShown());
        EXPECT_FALSE(Vm::Ins().GetPnlLd(kOutlier));
    }

    // Shared by the games of one test, which is how they meet. Each test gets a new one with its
    // fixture.
    OnlineWorld world;
};

TEST_F(Visits, OnePlayerListsAnotherTakesTheGiftAndComesHome) {
    const std::string host =
        Settle(Traveller().WithLevel(42).WithObject(kOutlier, ObjId::Tr_Coin1, 7).With([](SaveTables& save) {
            save.Il.Name = "Alpha";
            save.PlayTime = 3700;
        }));
    Player player{Traveller(), world.Options()};
    OpenList(player);
    EXPECT_EQ(ListedCount(player), 1);
    EXPECT_EQ(player.Read(kRows + host + "/Data/Lv/Text"), "Island Lv : 42");
    // 3700 seconds are 1 hour, 1 minute and 40 seconds, and the seconds are dropped.
    EXPECT_EQ(player.Read(kRows + host + "/Data/Pt/Text"), "Play Time 1h 1min");

    Cross(player, kRows + host);
    EXPECT_EQ(player.Read("OtherTop/Name"), "Alpha Lv 42");
    EXPECT_FALSE(player.Sees("Top") || player.Sees("Window/MenuWin"));
    player.TapPanel(kOutlier);
    EXPECT_EQ(player.Read("OtherTop/InfoPnl/Name/Text"), Lm::ObjName(ObjId::Tr_Coin1) + " Lv 7");

    // A copy, to be compared with the bag after the gift.
    const auto bag = Data::Ins().ItemDic;
    player.TapPanel(PanelAt(1, -1));
    EXPECT_THAT(player.Message(), StartsWith("Get "));
    player.Ok();
    EXPECT_NE(Data::Ins().ItemDic, bag);
    // The same tap again must open no dialog, as the gift has been taken.
    player.TapPanel(PanelAt(1, -1));
    EXPECT_FALSE(player.Dialog());

    Cross(player, "OtherTop/BackIlBtn");
    ExpectHome(player);
    // One crossing makes one download, and the return home adds none.
    EXPECT_EQ(CallsOf(player, "dget_v2.php"), 1);

    // After a relaunch 1 hour on, the tree still has nothing to offer, and after one 16 hours on
    // it does. Neither pass takes the gift.
    for (const auto& [away, isOffered] : {std::pair{1h, false}, {16h, true}}) {
        player.Relaunch(away);
        while (player.Dialog()) player.Ok();
        OpenList(player);
        Cross(player, kRows + host);
        EXPECT_EQ(OffersGift(), isOffered) << "after " << away.count() << " hours";
    }
}

TEST_F(Visits, TheListIsFetchedOnEachOpeningAndOnRequest) {
    Player player{Traveller(), world.Options()};
    // Counted from here, because the launch may already have uploaded.
    const auto uploads = CallsOf(player, "dupdate.php");
    OpenList(player);
    EXPECT_EQ(ListedCount(player), 0);
    EXPECT_EQ(player.Read("Window/OtherWin/Bg/Msg"), Lm::Get(Lk::OwMsg));

    Forge("STRANGER0", "First", "AAAA");
    Cross(player, "Window/OtherWin/Bg/UpdateBtn");
    EXPECT_EQ(ListedCount(player), 1);
    // Opening the list uploads the player's island once, and the update button only fetches. The
    // posts made by Forge() are not in this player's count.
    EXPECT_EQ(CallsOf(player, "dupdate.php"), uploads + 1);

    for (int i = 1; i < 9; ++i) Forge("STRANGER" + std::to_string(i), "Later", "AAAA");
    player.Tap("Window/OtherWin/Bg/CloseBtn");
    OpenList(player);
    // Nine strangers are known by now, but the list shows no more than six.
    EXPECT_EQ(ListedCount(player), 6);
    EXPECT_EQ(CallsOf(player, "dupdate.php"), uploads + 2);
}

TEST_F(Visits, TheHelpPagesComeWithTheFirstListAlone) {
    Player player{IslandAfterTutorial().WithLevel(30), world.Options()};
    OpenList(player);
    player.Tap("Window/TutorialWin/Bg/SwBtn/RightBtn");
    player.Tap("Window/TutorialWin/Bg/CloseBtn");
    player.Tap("Window/OtherWin/Bg/CloseBtn");
    OpenList(player);
    // The second opening must show no help window and must not leave the tutorial flag set either.
    EXPECT_FALSE(player.Sees("Window/TutorialWin") || Tmp::Ins().IsTutorial);
}

TEST_F(Visits, NamesArePlainTextAndAnIslandIsListedOnce) {
    Player player{Traveller(), world.Options()};
    player.Host().Http().script = [](const HttpRequest&) {
        // Records are parted by '#' and their fields by commas. The second "a" repeats a number
        // and "b" has too few fields, so only the first "a" and "c" are listed. The name of "c"
        // holds bytes that are never valid in UTF-8, and its play time is empty.
        return HttpReply{HttpReply::Outcome::Success,
                         "\uFEFFSUCCESS#a,<color=red>A</color>,1,0,x#a,Twin,1,0,x#b,Short#c,\xFF\xC0,1,,x"};
    };
    OpenList(player);
    EXPECT_EQ(ListedCount(player), 2);
    const Ref<Text> name = Ugui::GetTxt(player.Find(kRows + "a/Name"));
    // The tags must appear as typed, not colour the name.
    EXPECT_THAT(name->Lines(), testing::ElementsAre("<color=red>A</color>"));
    EXPECT_TRUE(player.CanTap(kRows + "c"));
}

TEST_F(Visits, AHostileIslandSendsThePlayerHomeUnharmed) {
    Player player{Traveller(), world.Options()};
    const auto home = Data::Ins().PnlArray;
    // Starts from a sound copy of the player's own island, so that each case has just the one
    // fault that `spoil` adds. The extra land on the outlier lets ExpectHome() notice if any of
    // the copy was left on show.
    const auto spoiled = [](const std::function<void(std::vector<Pnl>&)>& spoil) {
        auto copy = MakeVisitCopy(Data::Ins());
        copy[kOutlier].LdId = static_cast<int>(ObjId::Ld_Soil);
        spoil(copy);
        return PackVisitCopy(copy);
    };
    // Panels are numbered from 0 to 840, so an owner of 841 is the first one off the grid. The two
    // long texts shrink to little when packed, and their cost comes only on unpacking or parsing.
    const std::map<std::string, std::string> islands{
        {"not packed", "AAAA"},
        {"null", Str::Compress("null")},
        {"deeply nested", Str::Compress(std::string(200'000, '['))},
        {"a bomb", Str::Compress(std::string(20'000'000, ' '))},  // NOLINT(bugprone-string-constructor)
        {"too few panels", spoiled([](auto& copy) { copy.resize(kOutlier + 1); })},
        {"an owner off the grid", spoiled([](auto& copy) { copy[kOutlier].PrntId = 841; })},
        {"an impossible level", spoiled([](auto& copy) { copy[kBigTree].Group = {-5}; })},
        {"no level", spoiled([](auto& copy) { copy[kBigTree].Group.clear(); })},
    };
    OpenList(player);
    for (const auto& [fault, visitData] : islands) {
        SCOPED_TRACE(fault);
        Forge("STRANGER", "Trap", visitData);
        // The list stays open after a failed crossing, so it is refreshed here rather than opened
        // again.
        Cross(player, "Window/OtherWin/Bg/UpdateBtn");
        Cross(player, kRows + "STRANGER");
        EXPECT_EQ(player.Message(), Lm::Get(Lk::MsgFaildOther));
        player.Ok();
        ExpectHome(player);
    }
    // ExpectHome() looks at the screen, and this at the data behind it.
    EXPECT_EQ(Data::Ins().PnlArray, home);
}

TEST_F(Visits, ATapReadsTheVisitedIslandAndShowsTheLandUnderAnUnknownObject) {
    Player player{Traveller(), world.Options()};
    // At home this panel lies under the big tree.
    const int panel = PanelAt(1, -1);
    // A whole grid of blank panels, of which one gets a land and an object number that the game
    // does not know. A tap that read the home island would name the big tree instead of the soil.
    std::vector<Pnl> copy(841);
    copy[panel].LdId = static_cast<int>(ObjId::Ld_Soil);
    copy[panel].BlId = 9999;
    Forge("STRANGER", "Future", PackVisitCopy(copy));

    OpenList(player);
    Cross(player, kRows + "STRANGER");
    player.TapPanel(panel);
    EXPECT_EQ(player.Read("OtherTop/InfoPnl/Name/Text"), Lm::ObjName(ObjId::Ld_Soil));
}

TEST_F(Visits, AnIslandWithoutAPlayTimeDoesNotShowTheLastOnes) {
    Player player{Traveller(), world.Options()};
    Forge("STRANGER", "First", "AAAA");
    OpenList(player);
    // The earlier list showed a play time of 3700 seconds. This record leaves that field empty, so
    // any text in it would be left over from the row's former player.
    player.Host().Http().script = [](const HttpRequest&) {
        return HttpReply{HttpReply::Outcome::Success, "\uFEFFSUCCESS#a,Second,1,,x"};
    };
    Cross(player, "Window/OtherWin/Bg/UpdateBtn");
    EXPECT_EQ(player.Read(kRows + "a/Data/Pt/Text"), "");
}

TEST_F(Visits, TheHudDescribesTurnsAndSharesTheVisitedIsland) {
    constexpr int kRuins = PanelAt(2, -2);
    const std::string host =
        Settle(Traveller().WithObject(kRuins, ObjId::Gd_CastleRuins1, 5).With([](SaveTables& save) {
            save.Il.Name = "Alpha";
        }));
    Player player{Traveller(), world.Options()};
    OpenList(player);
    Cross(player, kRows + host);

    // The ruins were placed at (2, -2) and cover 2x2 panels, so a tap on (3, -3) must find them
    // too.
    player.TapPanel(PanelAt(3, -3));
    EXPECT_EQ(player.Read("OtherTop/InfoPnl/LdCnt/Text"), "[Need Land]:2x2");
    EXPECT_EQ(player.Read("OtherTop/InfoPnl/Ab/Text"), ObjMng::Ins().GetAbTxt(ObjId::Gd_CastleRuins1, 5));
    player.Tap("OtherTop/InfoPnl/BtnList/CloseBtn");
    EXPECT_FALSE(player.Sees("OtherTop/InfoPnl"));

    const Vec2 before = player.PanelOnScreen(kRuins);
    player.Hold("OtherTop/RotationBtn", 0.5);
    EXPECT_GT(glm::distance(player.PanelOnScreen(kRuins), before), 50);
    // Both flags must fall when the button is let go, or the island would keep turning and the
    // camera stay held.
    EXPECT_FALSE(Tmp::Ins().IsOnCmrRotate || Tmp::Ins().IsOpenWin);

    player.Tap("OtherTop/CmrBtn");
    EXPECT_TRUE(player.Sees("OtherTop"));
    // The HUD stays in sight while the picture is shared, but its buttons do not answer until that
    // is over.
    EXPECT_FALSE(player.CanTap("OtherTop/BackIlBtn"));
    player.Wait(0.6);
    EXPECT_THAT(player.Host().System().clipboard, testing::HasSubstr("Alpha"));
}

TEST_F(Visits, LevelsEarnedWhileMinimisedOpenTheirPanelsAtHomeAndCloseNoneAway) {
    const std::string host = Settle(Traveller());
    Player player{
        FullIsland(3).WithLevel(33).With([](SaveTables& save) { save.TtrDic[TtrNo::Ttr_Other] = true; }),
        world.Options()};
    // Still closed at level 33, and open once level 34 is reached.
    const int ring = PanelAt(8, 0);
    ASSERT_FALSE(Vm::Ins().IsOpen(ring));
    OpenList(player);
    Cross(player, kRows + host);

    player.LookAway(8h);
    ASSERT_GE(IlMng::Ins().Lv(), 34);
    // Panel 0 is open on the visited island and closed at home, so it tells which island's panels
    // are in view. The levels gained here must not apply the home layout to the host's land.
    EXPECT_TRUE(Vm::Ins().IsOpen(0));
    EXPECT_FALSE(player.Sees("Top"));

    while (player.Dialog()) player.Ok();
    Cross(player, "OtherTop/BackIlBtn");
    // The ring earned while away opens only now that the home island is built again.
    EXPECT_TRUE(Vm::Ins().IsOpen(ring));
    EXPECT_FALSE(Vm::Ins().IsOpen(0));
}

}  // namespace
}  // namespace qm
