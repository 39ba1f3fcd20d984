/*
 * Plays the achievements window through taps: one test reaches a goal while the window is open and
 * claims it, the other opens a finished achievement. Progress comes from the record table and the
 * level already claimed from the achievement table, so the tests prepare these two and then read
 * what the window shows.
 */
#include <gtest/gtest.h>

#include "engine/widgets/canvas.hpp"
#include "masterdata/tables/achievement_table.hpp"
#include "model/record_manager.hpp"
#include "support/player.hpp"

namespace qm {
namespace {

void OpenAchievements(Player& player) {
    player.Tap("Top/BtnList/Open/MenuBtn");
    player.Tap("Window/MenuWin/Bg/Page/AcvBtn");
}

TEST(Achievements, AGoalReachedWhileWatchingIsClaimedOnce) {
    Player player{IslandAfterTutorial()};
    OpenAchievements(player);
    EXPECT_FALSE(player.CanTap("Window/AcvWin/Bg/Page/TapBird"));

    // The record changes behind the open window, which has to pick it up by itself within the
    // wait.
    RcdMng::Ins().AddVal(RcdId::TapBird, 25, true);
    player.Wait(1.1);
    player.TapAt(Canvas::ScreenBox(player.Find("Window/AcvWin/Bg/Page/TapBird/Ready/Get")).Centre());
    EXPECT_EQ(player.Message(), "Get 20 \"Crystal\" !");
    player.Ok();
    // The claim moves on to the next goal but keeps the count: 25 taps stay, now measured against
    // 40. The entry cannot be tapped again until that is reached.
    EXPECT_EQ(player.Read("Window/AcvWin/Bg/Page/TapBird/ValSld/Text"), "25 / 40");
    EXPECT_FALSE(player.CanTap("Window/AcvWin/Bg/Page/TapBird"));
    EXPECT_EQ(player.Count(ItemId::Mtl_Mgm), 20);
}

TEST(Achievements, TheLastLevelIsMarkedClearOnThePageLastShown) {
    Player player{IslandAfterTutorial().With([](SaveTables& save) {
        // The level counts from 0, so the size of the reward list less one is the last. The huge
        // record would meet any goal still open, so an entry that cannot be tapped shows that none
        // is left.
        save.AcvDic[AcvId::ClearQst] = static_cast<int>(AcvDef::Acvs().at(AcvId::ClearQst).reward.size()) - 1;
        save.RcdDic[RcdId::ClearQst] = 1'000'000;
    })};
    OpenAchievements(player);
    player.Tap("Window/AcvWin/Bg/SwBtn/RightBtn");
    player.Tap("Window/AcvWin/Bg/CloseBtn");
    // The menu stayed open beneath, so its button is tapped directly. The entry is visible without
    // turning the page again, so the window remembered it.
    player.Tap("Window/MenuWin/Bg/Page/AcvBtn");
    EXPECT_TRUE(player.Sees("Window/AcvWin/Bg/Page/ClearQst/Clear"));
    EXPECT_FALSE(player.CanTap("Window/AcvWin/Bg/Page/ClearQst"));
}

}  // namespace
}  // namespace qm
