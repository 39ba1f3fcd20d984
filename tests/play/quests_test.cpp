/*
 * Plays the daily quests through the window against a simulated server: claiming, progress, the
 * daily reset and a launch without a connection. Three tests start from the same save, whose three
 * quests differ in progress and reward. The window shows them on two pages, so the third one needs
 * a page turn. Expected times are measured against the shared reset moment.
 */
#include <gmock/gmock.h>

#include "foundation/time_manager.hpp"
#include "masterdata/language_manager.hpp"
#include "model/quest_manager.hpp"
#include "play/online_world.hpp"

namespace qm {
namespace {

using namespace std::chrono_literals;
using testing::StartsWith;

constexpr std::string_view kQuestButton = "Top/BtnList/Open/QuestBtn";
const DateTime kNextReset{2024, 6, 4, 5};

/// The first quest is one step short, and the other two can be claimed.
SavedIsland WithTodaysQuests() {
    return IslandAfterTutorial().WithLevel(20).With([](SaveTables& save) {
        // The reset still lies ahead at launch, so the saved quests stay in force. Rewards are 10,
        // 20 and 30, which tells from the amount paid which slot was claimed.
        save.QstRsTime = kNextReset;
        for (int slot = 0; slot < 3; ++slot) {
            save.QuestDic[slot] = {.No = slot,
                                   .QstId = QstId::TapBalloon,
                                   .QstVal = 1000,
                                   .QstRwdId = QstRwdId::Mgm,
                                   .QstRwdVal = 10 * (slot + 1),
                                   .Val = slot == 0 ? 999 : 1000};
        }
    });
}

TEST(Quests, PayTheSlotThatARowShowsOnce) {
    OnlineWorld world;
    Player player{WithTodaysQuests(), world.Options()};
    const auto crystals = player.Count(ItemId::Mtl_Mgm);
    player.Tap(kQuestButton);
    EXPECT_EQ(player.Read("Window/QstWin/Bg/Page/0/Qst/AnotherSld/Val"), "999 / 1,000");
    EXPECT_FALSE(player.CanTap("Window/QstWin/Bg/Page/0/Qst/GetBtn"));

    // The second page's row goes by the quest's index, 2, while its label counts from one and says
    // No.3.
    player.Tap("Window/QstWin/Bg/SwBtn/RightBtn");
    EXPECT_EQ(player.Read("Window/QstWin/Bg/Page/2/No/Text"), "No.3");
    player.Tap("Window/QstWin/Bg/Page/2/Qst/GetBtn");
    EXPECT_FALSE(player.Sees("Window/QstWin/Bg/Page/2/Qst"));
    // Counting after a relaunch shows that the payment was saved and not made again on loading.
    // Slot 2 pays 10 * 3 = 30.
    player.Relaunch();
    EXPECT_EQ(player.Count(ItemId::Mtl_Mgm), crystals + 30);
    EXPECT_EQ(Data::Ins().RcdDic.at(RcdId::ClearQst), 1);
}

TEST(Quests, FollowProgressWhileOpenAndSwitchLanguageWithARenamedRow) {
    OnlineWorld world;
    Player player{WithTodaysQuests(), world.Options()};
    player.Tap(kQuestButton);
    // One step turns 999 into 1000. The window stays open, so the button must wake up without a
    // reopening.
    QstMng::Ins().AddVal(QstId::TapBalloon, 1);
    player.Wait(1.1);
    EXPECT_TRUE(player.CanTap("Window/QstWin/Bg/Page/0/Qst/GetBtn"));

    // Turning the page first leaves a row renamed to 2 when the language changes; its texts must
    // still be found and translated.
    player.Tap("Window/QstWin/Bg/SwBtn/RightBtn");
    player.Tap("Window/QstWin/Bg/CloseBtn");
    TapInMenu(player, "StBtn");
    player.Tap("Window/StWin/Bg/Lng/JpTgl");
    player.Tap("Window/StWin/Bg/CloseBtn");
    player.Tap("Window/MenuWin/Bg/CloseBtn");
    player.Tap(kQuestButton);
    EXPECT_EQ(player.Read("Window/QstWin/Bg/Page/2/Qst/GetBtn/Text"), "獲得");
}

TEST(Quests, CountDownToFiveByTheServersClockAndAreThenDrawnAnew) {
    OnlineWorld world;
    // Noon plus 16 h 59 min is 04:59, a minute before the reset at 05:00, so the wait below fits
    // into 60 seconds.
    world.ahead = 16h + 59min;  // The machine says noon.
    Player player{WithTodaysQuests(), world.Options()};
    const auto reopen = [&] {
        player.Tap("Window/QstWin/Bg/CloseBtn");
        player.Tap(kQuestButton);
    };
    const std::string countdown = "Window/QstWin/Bg/Page/1/Comp/Img/Text";
    player.Tap(kQuestButton);
    // The countdown is read from the row of a quest that has been claimed.
    player.Tap("Window/QstWin/Bg/Page/1/Qst/GetBtn");

    player.WaitUntil([] { return TmMng::Ins().DiffNow(kNextReset) == 2; }, 60);
    reopen();
    EXPECT_EQ(player.Read(countdown), "Next quest by\n00:00:02");
    // Six seconds outlast the two that are left, so the text must stop at zero instead of going
    // negative.
    player.Wait(6);
    EXPECT_EQ(player.Read(countdown), "Next quest by\n00:00:00");

    reopen();
    // Just the progress is compared, since the new quest's goal is not fixed here.
    EXPECT_THAT(player.Read("Window/QstWin/Bg/Page/1/Qst/AnotherSld/Val"), StartsWith("0 / "));
    EXPECT_EQ(QstMng::Ins().ResetTime(), kNextReset.AddDays(1));
}

TEST(Quests, OfferToConnectWhenTheLaunchHadNoServer) {
    OnlineWorld world;
    world.detour = "http://127.0.0.1:1/";
    Player player{IslandAfterTutorial().WithLevel(20), world.Options()};
    // Taken after the launch, so that its own requests do not count against the refusal below.
    const auto asked = CallsOf(player, "vget.php");
    player.Tap(kQuestButton);
    EXPECT_FALSE(player.Sees("Window/QstWin"));
    EXPECT_EQ(player.Message(), Lm::Get(Lk::MsgQstNotNet));
    player.No();
    EXPECT_EQ(CallsOf(player, "vget.php"), asked);

    // With the detour gone, the same question can now be answered with a connection that works.
    world.detour.clear();
    player.Tap(kQuestButton);
    player.Yes();
    EXPECT_TRUE(TmMng::Ins().IsNetTime());
    EXPECT_EQ(player.Read("Window/QstWin/Bg/SwBtn/PageNo"), "1 / 2");
}

}  // namespace
}  // namespace qm
