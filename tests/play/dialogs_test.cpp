/*
 * Opens message dialogs, the wait window and the quit question directly on their managers, then
 * answers as a player would, by tapping. Each test starts its own player on an island past the
 * tutorial and judges a dialog from outside: by what can be seen, read or tapped, and by what its
 * callbacks did.
 */
#include <gtest/gtest.h>

#include "foundation/run_flags.hpp"
#include "foundation/ui_lookup.hpp"
#include "support/player.hpp"
#include "ui/window_manager.hpp"
#include "ui/windows/wait_window.hpp"

namespace qm {
namespace {

TEST(Dialogs, AnswerOnceHoweverOftenTheyAreTappedWhileClosing) {
    Player player{IslandAfterTutorial()};
    std::string answers;
    WinMng::Ins().OpenMsgYnWin(
        "Sure?", "", true, [&] { answers += 'y'; }, [&] { answers += 'n'; });
    player.Wait(0.4);
    // No wait separates the three taps, so the later two arrive while the dialog is closing. The
    // string keeps order and number: a second yes would give "yy", a late no "yn".
    for (const auto* button : {"MsgWin/Bg/Yn/YesBtn", "MsgWin/Bg/Yn/YesBtn", "MsgWin/Bg/Yn/NoBtn"})
        player.Tap(button);
    player.Wait(0.4);
    EXPECT_EQ(answers, "y");
    EXPECT_FALSE(player.Dialog());
}

TEST(Dialogs, StackAndLikeTheWaitWindowCoverAllBeneath) {
    Player player{IslandAfterTutorial()};
    // The tap on the panel is part of the check: it must open no info window, and the shop button
    // must be out of reach. One of them getting through makes this false.
    const auto isCovered = [&] {
        player.TapAt(player.PanelOnScreen(PanelAt(1, -1)));
        return !player.CanTap("Top/BtnList/Open/ShopBtn") && !player.Sees("Window/InfoWin");
    };
    WinMng::Ins().OpenMsgOkWin("first");
    // The third dialog is opened from the second one's answer while the first still waits beneath,
    // so it has to come up before the first.
    WinMng::Ins().OpenMsgYnWin("second", "", true, [] { WinMng::Ins().OpenMsgOkWin("third", "", false); });
    EXPECT_TRUE(isCovered());
    player.Yes();
    EXPECT_EQ(player.Message(), "third");
    player.Ok();
    EXPECT_EQ(player.Message(), "first");
    player.Ok();

    WaitWin::Ins().Open();
    EXPECT_TRUE(isCovered());
    WaitWin::Ins().Close();
    EXPECT_FALSE(isCovered());
}

TEST(Dialogs, ListRangesAndLeaveOutEmptyLines) {
    Player player{IslandAfterTutorial()};
    WinMng::Ins().OpenMsgMtlOkWin(
        "Got", "", {{ItemId::Mtl_Coin, {1000, 5000}}, {ItemId::Mtl_Wood, {0, 0}}, {ItemId::Mtl_Mgm, {2, 2}}},
        false);
    // Rows keep their place in the list: the empty wood entry hides row 1, and crystals stay in
    // row 2. Equal ends shrink to one number.
    EXPECT_EQ(player.Read("MsgWin/Bg/Mtl/0/Val/Text"), "1,000 - 5,000");
    EXPECT_EQ(player.Read("MsgWin/Bg/Mtl/2/Val/Text"), "2");
    for (const std::string hidden : {"Mtl/1", "Mtl/3", "Msg2", "Yn"})
        EXPECT_FALSE(player.Sees("MsgWin/Bg/" + hidden)) << hidden;
}

TEST(Dialogs, TheQuitQuestionIsAskedOnceAtATime) {
    Player player{IslandAfterTutorial()};
    WinMng::Ins().OpenQuitWin();
    WinMng::Ins().OpenQuitWin();
    // One no must be enough, which fails if the second call had stacked another question.
    player.No();
    EXPECT_FALSE(player.Dialog());

    WinMng::Ins().OpenQuitWin();
    player.Yes();
    EXPECT_EQ(player.Message(), "Saving...");
    EXPECT_TRUE(Tmp::Ins().IsBackup);
    player.Wait(2);
    EXPECT_FALSE(player.GetEngine().HasQuit());
    player.WaitUntil([&] { return player.GetEngine().HasQuit(); }, 1);
}

}  // namespace
}  // namespace qm
