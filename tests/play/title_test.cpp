/*
 * Covers the title screen: when its buttons start to take taps, which wordmark it shows, and how a
 * backup is restored by code. The restore tests replace the server with a fixed reply, enter a
 * code and read the resulting dialog. A failed restore must leave the running game as it was,
 * whereas a successful one ends the game and shows its effect at the next launch.
 */
#include <gtest/gtest.h>

#include "engine/widgets/canvas.hpp"
#include "foundation/run_flags.hpp"
#include "foundation/text_compression.hpp"
#include "foundation/ui_lookup.hpp"
#include "masterdata/language_manager.hpp"
#include "model/data.hpp"
#include "support/player.hpp"

namespace qm {
namespace {

const std::string kTitle = "Window/TtlWin/";

// Waits for the fade to release the button, so it can be called right after a launch. The code
// panel must be closed, and it stays open afterwards.
void EnterCode(Player& player, const std::string& code) {
    player.WaitUntil([&] { return player.CanTap(kTitle + "GetBackupBtn"); });
    player.Tap(kTitle + "GetBackupBtn");
    player.Type(kTitle + "BackupPnl/Bg/If", code);
    player.Tap(kTitle + "BackupPnl/Bg/OkBtn");
}

void RestoreFrom(Player& player, const std::string& reply) {
    // The reply is captured by copy because the script stays in place after this function returns,
    // answering any later request too.
    player.Host().Http().script = [reply](const HttpRequest&) {
        return HttpReply{HttpReply::Outcome::Success, reply};
    };
    EnterCode(player, "ABCDEFGHIJK");
    player.WaitUntil([&] { return static_cast<bool>(player.Dialog()); }, 60);
    EXPECT_FALSE(player.Sees("Window/WaitWin"));
}

TEST(Title, TakesEveryTapButTheRestoreButtonUntilPlayBegins) {
    Player player{FirstLaunch(), {.pressesStart = false}};
    // The cover has begun to fade: the restore button shows, and only the start button waits.
    player.Wait(3.3);
    EXPECT_TRUE(player.CanTap(kTitle + "GetBackupBtn"));
    // 5.5 seconds in, the start button is still waiting; at 6.2 seconds the HUD behind the title
    // must still be out of reach.
    player.Wait(2.2);
    EXPECT_FALSE(player.CanTap(kTitle + "StartBtn"));
    EXPECT_FALSE(player.CanTap("Top/BtnList/Open/LayoutBtn"));
    player.Wait(0.7);
    EXPECT_FALSE(player.CanTap("Top/BtnList/Open/LayoutBtn"));
    player.Tap(kTitle + "StartBtn");
    player.Wait(2.5);
    // The title is fading but still there, so a tap on the island must not get through and open
    // the info window.
    player.TapAt(player.PanelOnScreen(PanelAt(1, -1)));
    EXPECT_FALSE(player.Sees("Window/InfoWin"));
    EXPECT_FALSE(player.Sees(kTitle + "GetBackupBtn"));
    player.Wait(0.6);
    EXPECT_FALSE(player.Sees("Window/TtlWin"));
}

TEST(Title, TheRestoreButtonTakesNoTapWhileTheCoverHidesIt) {
    Player player{FirstLaunch(), {.pressesStart = false}};
    // The place is fixed beforehand so that both taps hit the same point. The second one opens the
    // panel, which proves that the first was aimed correctly.
    const Vec2 button = Canvas::ScreenBox(player.Find(kTitle + "GetBackupBtn")).Centre();
    player.Wait(0.5);
    EXPECT_FALSE(player.CanTap(kTitle + "GetBackupBtn"));
    player.TapAt(button);
    EXPECT_FALSE(player.Sees(kTitle + "BackupPnl"));

    player.WaitUntil([&] { return !player.Sees(kTitle + "Bg"); }, 10);
    player.TapAt(button);
    EXPECT_TRUE(player.Sees(kTitle + "BackupPnl"));
}

TEST(Title, WritesTheWordmarkInThePlayersLanguage) {
    // The language belongs to the save, so each wordmark needs a launch of its own.
    for (const auto& [language, wordmark] :
         {std::pair{St::LngTypes::En, "Img/Logo"}, std::pair{St::LngTypes::Jp, "Img/LogoJp"}}) {
        Player player{FirstLaunch().WithLanguage(language), {.pressesStart = false}};
        EXPECT_EQ(Ugui::GetImg(player.Find(kTitle + "Logo"))->picture.path, wordmark);
    }
}

TEST(Title, AShortCodeIsNotSent) {
    Player player{FirstLaunch(), {.pressesStart = false}};
    // Forgets the launch's requests, so that the list shows just what the code caused.
    player.Host().Http().requests.clear();
    // Ten characters, one fewer than the code in RestoreFrom, yet twelve bytes in UTF-8: counting
    // bytes would not find it short.
    EnterCode(player, "ABCDEFGHIあ");
    player.Wait(2);
    EXPECT_EQ(player.Message(), Lm::Get(Lk::MsgBackupIptCodeErr));
    EXPECT_TRUE(player.Host().Http().requests.empty());
}

TEST(Title, ARestoreThatFailsLeavesTheGameToPlay) {
    Player player{IslandAfterTutorial().WithCoin(77), {.pressesStart = false}};
    // A refusal, a body that cannot be unpacked, and one that unpacks to an object without any
    // backup data.
    const std::vector<std::pair<std::string, Lk>> cases{
        {"#LIMIT", Lk::MsgBackupGetLimit},
        {"#SUCCESS#not packed#19", Lk::MsgBackupGetNg},
        {"#SUCCESS#" + Str::Compress("{}") + "#19", Lk::MsgBackupGetNg},
    };
    for (const auto& [reply, message] : cases) {
        RestoreFrom(player, reply);
        EXPECT_EQ(player.Message(), Lm::Get(message)) << reply;
        player.Ok();
        // EnterCode opens the panel again for the next case, so it has to be closed here.
        player.Tap(kTitle + "BackupPnl/Bg/Btn/CloseBtn");
    }
    player.PressStart();
    EXPECT_FALSE(Tmp::Ins().IsBackup);
    EXPECT_EQ(player.Count(ItemId::Mtl_Coin), 77);
}

TEST(Title, ARestoreQuitsAndTheNextLaunchPlaysIt) {
    Player owner{IslandAfterTutorial().WithCoin(4321)};
    // Data::Ins() is shared by whichever player runs, so the backup is collected while its owner
    // is still playing.
    const std::string backup = BackupToText(CollectBackup(Data::Ins()));
    owner.Quit();

    Player player{FirstLaunch(), {.pressesStart = false}};
    RestoreFrom(player, "#SUCCESS#" + Str::Compress(backup) + "#19");
    EXPECT_EQ(player.Message(), Lm::Get(Lk::MsgBackupGetOk));
    player.Ok();
    EXPECT_EQ(player.Message(), "Saving...");
    player.WaitUntil([&] { return player.GetEngine().HasQuit(); }, 3);

    player.Kill();
    // Without the script, the relaunched game's requests are no longer answered with the backup.
    player.Host().Http().script = {};
    player.Launch();
    player.PressStart();
    EXPECT_EQ(player.Count(ItemId::Mtl_Coin), 4321);
    EXPECT_FALSE(player.Sees("Window/TutorialWin"));
}

}  // namespace
}  // namespace qm
