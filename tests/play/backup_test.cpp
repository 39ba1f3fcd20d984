/*
 * Runs the game against a simulated server to test storing a backup from the menu and restoring it
 * by its code from the title. The tests count the calls to `backup_put.php`, or put requests to
 * the server themselves, to tell what was really sent from what the player is told. Size limits
 * are checked on both sides: the server refuses a packed text that is too long, and the game holds
 * back one that it could not restore.
 */
#include <gmock/gmock.h>

#include "foundation/json.hpp"
#include "foundation/save_store.hpp"
#include "masterdata/language_manager.hpp"
#include "model/island_manager.hpp"
#include "play/online_world.hpp"
#include "services/server_replies.hpp"

namespace qm {
namespace {

/// What the player has built and chosen, apart from what merely grows with time.
auto Possessions(Player& player) {
    const Data& data = Data::Ins();
    // The tuple holds its own copies, so it can still be compared after the game it was read from
    // has quit. Panels and objects are compared as JSON text, which covers their whole content.
    return std::tuple{data.Il.GameId,
                      data.Il.Name,
                      data.Il.Lv,
                      data.St.Lng,
                      player.Count(ItemId::Bag_Pickel),
                      ToJsonText(data.PnlArray),
                      ToJsonText(data.ObjDic)};
}

TEST(Backup, FromTheMenuIsRestoredInAnotherDataFolderToTheSameGame) {
    OnlineWorld world;
    Player before{FullIsland(5).WithInBag(ObjId::Tr_Wood1, 20, 3).WithLanguage(LngTypes::Jp),
                  world.Options()};
    // Later than the launch's own backup.
    IlMng::Ins().SetName("ひかりの島");
    IlMng::Ins().Save();
    // The launch has sent a backup of its own, so calls are compared with this count and not with
    // zero.
    const auto backups = CallsOf(before, "backup_put.php");
    TapInMenu(before, "SetBackUpBtn");
    before.No();
    before.Wait(2);
    EXPECT_EQ(CallsOf(before, "backup_put.php"), backups);

    TapInMenu(before, "SetBackUpBtn");
    before.Yes();
    SitOutTheWait(before);
    EXPECT_EQ(before.Message(), Lm::Get(Lk::MsgBackupSetOk));
    // The code and the possessions are read while the first game still runs, since the managers
    // answer for the game that is loaded.
    const std::string code = IlMng::Ins().BackUpId();
    const auto possessions = Possessions(before);
    before.Quit();

    Player after{FirstLaunch(), world.Options(false)};
    AskForBackup(after, code);
    SitOutTheWait(after);
    EXPECT_EQ(after.Message(), Lm::Get(Lk::MsgBackupGetOk));
    after.Ok();
    // After a restore the game quits by itself. The restored tables are checked in the new launch
    // that follows.
    after.WaitUntil([&] { return after.GetEngine().HasQuit(); });
    after.Kill();
    after.Launch();
    EXPECT_EQ(Possessions(after), possessions);
}

TEST(Backup, TheServerKeepsTheLargestThatTheGameSends) {
    OnlineWorld world;
    const auto stores = [&](std::size_t size) {
        const HttpForm form{
            {"backupid", "Q0123456789"}, {"pid", "P1"}, {"data", std::string(size, 'A')}, {"version", "26"}};
        return IsSuccessReply(world.Ask("backup_put.php", form).text);
    };
    EXPECT_TRUE(stores(kLargestPackedBackup));
    // The limit itself is still accepted, and four characters more are refused.
    EXPECT_FALSE(stores(kLargestPackedBackup + 4));
}

TEST(Backup, OneTooLargeToRestoreIsNotSentAndNotReportedStored) {
    OnlineWorld world;
    Player player{IslandAfterTutorial(), world.Options()};
    // Never read, but carried: it packs to almost nothing, and leaves the text too long to restore.
    Sd::Set(SaveKeys::SAVE_DVLP_DIC, std::string(kLargestBackupText, ' '));
    player.Frames();
    const auto backups = CallsOf(player, "backup_put.php");
    TapInMenu(player, "SetBackUpBtn");
    player.Yes();
    player.WaitUntil([&] { return static_cast<bool>(player.Dialog()); }, 10);
    EXPECT_EQ(player.Message(), Lm::Get(Lk::MsgCmnServerErr));
    player.Ok();
    SitOutTheWait(player);
    // After the error no second message may claim success, and the count shows that nothing went
    // to the server.
    EXPECT_FALSE(player.Dialog());
    EXPECT_EQ(CallsOf(player, "backup_put.php"), backups);
}

TEST(Backup, IsRefusedForAnUnknownCodeAndOnTheThirdFetchOfADay) {
    OnlineWorld world;
    Player player{IslandAfterTutorial(), world.Options(false)};
    const std::string code = IlMng::Ins().BackUpId();
    // Two fetches made straight at the server use up the day's allowance for this code, so the one
    // from the game is the third.
    for (int i = 0; i < 2; ++i) world.Ask("backup_get.php", HttpForm{{"backupid", code}});

    for (const auto& [typed, refusal] :
         {std::pair{code, Lk::MsgBackupGetLimit}, {"Q0123456789", Lk::MsgBackupGetNg}}) {
        AskForBackup(player, typed);
        SitOutTheWait(player);
        EXPECT_EQ(player.Message(), Lm::Get(refusal));
        player.Ok();
        player.Tap("Window/TtlWin/BackupPnl/Bg/Btn/CloseBtn");
    }
    // Neither refusal may block the title: the game can still be started as usual.
    player.PressStart();
}

}  // namespace
}  // namespace qm
