#include <fstream>

#include <gmock/gmock.h>

#include "foundation/json.hpp"
#include "foundation/run_flags.hpp"
#include "foundation/text_compression.hpp"
#include "model/data.hpp"
#include "model/shop_manager.hpp"
#include "process/doomed_process.hpp"
#include "support/committed_save.hpp"
#include "support/dice.hpp"
#include "support/game_faults.hpp"
#include "support/headless_run.hpp"
#include "support/player.hpp"

namespace qm {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::int64_t kFortune = 1'000'000'000'000;
constexpr int kFindsInADig = 5;

/// Real processes play on one data folder, each until it is killed. QUILLMERE_KILLS sets how many die at
/// each kind of work.
class Kills : public testing::Test {
protected:
    static int Count() { return Effort("QUILLMERE_KILLS", 4); }

    [[nodiscard]] PlayerOptions Options(bool pressesStart) const {
        return {.pressesStart = pressesStart, .dataFolder = Folder()};
    }
    [[nodiscard]] std::filesystem::path Folder() const { return folder_.Path() / "data"; }

    /// Read from a copy, so that the next launch has the interrupted log to cope with itself.
    [[nodiscard]] SaveTables WhatIsLeft() const {
        const TempFolder copy;
        std::filesystem::copy(Folder(), copy.Path());
        HeadlessRun run;
        const CommittedSave save{copy.Path()};
        EXPECT_TRUE(save.ListsItsObjects());
        EXPECT_THAT(GameFaults(save.Tables()), testing::IsEmpty());
        return save.Tables();
    }

    /// Aims at work that takes about this long, and now and then a little beyond it.
    static void DieWithin(Clock::duration work, int percent) {
        LightFuse(std::chrono::duration_cast<std::chrono::microseconds>(work * percent / 100));
    }
    int AnyPercent() { return dice.Between(0, 130); }

    Dice dice;

private:
    TempFolder folder_;
};

/// What a shopper has received in all, counted from the objects themselves.
struct Gains {
    explicit Gains(const SaveTables& game) {
        for (const auto& [id, object] : game.ObjDic) {
            if (object.BsId == ObjId::Ld_Sand) ++(object.IsPut ? placed : bagged);
            if (ObjDef::Get(object.BsId).Type == ObjBs::Types::Goods) ++finds;
        }
    }

    [[nodiscard]] int Bought() const { return bagged + placed; }
    /// Collecting is not among them, so this only rises: by one for each purchase, placing and dig.
    [[nodiscard]] int Deeds() const { return Bought() + placed + finds / kFindsInADig; }

    int bagged = 0;
    int placed = 0;
    int finds = 0;
};

/// Buys a land, places it and digs. Each deed is one tap, which it leaves to `decide`.
void GoShopping(Player& player, const std::function<void(const Action&)>& decide) {
    player.Tap("Top/BtnList/Open/ShopBtn");
    player.Tap("Window/ShopWin/Bg/Page/Ld_Sand");
    decide([&] { player.Tap("Window/SubWin/Bg/Buy/BuyBtn"); });
    player.Tap("Window/SubWin/Bg/CloseBtn");
    player.Tap("Window/ShopWin/Bg/CloseBtn");

    player.Tap("Top/BtnList/Open/LayoutBtn");
    player.Tap(player.Find("Window/LayoutWin/Bg/Page").Children().at(1));
    const auto free = std::ranges::find_if(Data::Ins().PnlArray, [&](const Pnl& panel) {
        return !panel.HasLd() && player.CanTapPanel(panel.Id);
    });
    decide([&] { player.TapPanel(free->Id); });
    player.Tap("Window/LayoutWin/CloseBtn");

    player.Tap("Top/BtnList/Open/GachaBtn");
    player.Tap("Window/GachaWin/Bg/5Btn");
    player.Wait(0.5);
    decide([&] { player.Tap(player.Dialog().Find("Bg/Yn/YesBtn")); });
    player.Wait(5);
    player.Tap("Window/GachaWin/GetPnl/CloseBtn");
    player.Tap("Window/GachaWin/CloseBtn");
}

class ShoppingKills : public Kills {
protected:
    static constexpr int kDeedsInARound = 3;
    /// Then the island in view is nearly full.
    static constexpr int kKillsInAGame = 10;

    /// Nothing on it earns coin or crystals.
    void StartAGame() {
        std::filesystem::remove_all(Folder());
        const Player founder{
            IslandAfterTutorial().WithLevel(80).WithCoin(kFortune).WithItem(ItemId::Mtl_Mgm, kFortune),
            Options(false)};
        priceOfFirst_ = {0};
        for (std::int64_t& bought = Data::Ins().ShopDic[ShopId::Ld_Sand]; bought <= 3 * kKillsInAGame;
             ++bought) {
            const Shop& sand = *ShopMng::Ins().GetShop(ShopId::Ld_Sand);
            priceOfFirst_.push_back(priceOfFirst_.back() + ShopMng::Ins().GetNeedItem(sand).front().Cnt);
        }
    }

    /// The first round shows how long each deed takes, and the second is the last. Each deed that the player
    /// has seen done adds a byte to the diary.
    void ShopUntilKilled(int fatalDeed, int percent, const std::filesystem::path& diaryFile) const {
        Player player{{}, Options(true)};
        std::ofstream diary{diaryFile};
        std::vector<Clock::duration> took;
        const auto decide = [&](const Action& deed) {
            if (std::ssize(took) == kDeedsInARound + fatalDeed) DieWithin(took[fatalDeed], percent);
            const auto start = Clock::now();
            deed();
            took.push_back(Clock::now() - start);
            diary << '.' << std::flush;
        };
        for (int round = 0; round < 2; ++round) GoShopping(player, decide);
    }

    void ExpectAllPaidForAndReceived(const SaveTables& game) const {
        const Gains gains{game};
        EXPECT_EQ(kFortune - game.ItemDic.at(ItemId::Mtl_Coin), priceOfFirst_.at(gains.Bought()));
        EXPECT_EQ(game.ShopDic.at(ShopId::Ld_Sand), gains.Bought());
        EXPECT_EQ(kFortune - game.ItemDic.at(ItemId::Mtl_Mgm), gains.finds * Def::GACHA_VAL);
        EXPECT_EQ(game.RcdDic.at(RcdId::GetGoods), gains.finds);
        int booked = 0;
        for (const auto& [number, entry] : game.BookDic) booked += entry.StoredCnt;
        EXPECT_EQ(booked, gains.finds);
    }

private:
    /// What so many lands cost together.
    std::vector<std::int64_t> priceOfFirst_;
};

TEST_F(ShoppingKills, LoseNothingThatWasPaidForOrSeenDone) {
    const TempFolder notes;
    const auto diary = notes.Path() / "diary";
    int deedsBefore = 0;
    int undone = 0;
    for (int kill = 0; kill < Count() * kDeedsInARound && !HasFailure(); ++kill) {
        SCOPED_TRACE(kill);
        if (kill % kKillsInAGame == 0) {
            StartAGame();
            deedsBefore = 0;
        }
        const int percent = AnyPercent();
        ASSERT_TRUE(LivesUntilKilled([&] { ShopUntilKilled(kill % kDeedsInARound, percent, diary); }));

        const SaveTables game = WhatIsLeft();
        ExpectAllPaidForAndReceived(game);
        const int deeds = Gains{game}.Deeds() - deedsBefore;
        const auto seenDone = static_cast<int>(file_size(diary));
        EXPECT_THAT(deeds, testing::AnyOf(seenDone, seenDone + 1));
        if (deeds == kDeedsInARound + kill % kDeedsInARound) ++undone;
        deedsBefore += deeds;
    }
    RecordProperty("killed_before_the_commit", undone);

    const Player heir{{}, Options(false)};
    ExpectAllPaidForAndReceived(Data::Ins());
}

/// What tells one game from another, and does not change on the title screen.
std::string Essence(const SaveTables& game) {
    return ToJsonText(game.PnlArray) + ToJsonText(game.ObjDic) + ToJsonText(game.ShopDic) + game.Il.GameId +
           std::to_string(game.ItemDic.at(ItemId::Mtl_Mgm));
}

struct Backup {
    std::string reply;
    std::string essence;
    int records;
};

Backup BackupOf(SavedIsland island, int crystals) {
    const Player owner{island.WithItem(ItemId::Mtl_Mgm, crystals), {.pressesStart = false}};
    const BackupDictionary backup = CollectBackup(Data::Ins());
    const CommittedSave save{Run::Current().Host().System().DataPath()};
    return {"#SUCCESS#" + Str::Compress(BackupToText(backup)) + "#19", Essence(save.Tables()),
            static_cast<int>(backup.size())};
}

void BeginRestore(Player& player, const Backup& backup) {
    player.Host().Http().script = [&](const HttpRequest&) {
        return HttpReply{HttpReply::Outcome::Success, backup.reply};
    };
    AskForBackup(player, "ABCDEFGHIJK");
    player.WaitUntil([] { return Tmp::Ins().IsBackup; });
}

TEST_F(Kills, LeaveARestoreWhollyDoneOrNotBegun) {
    const std::array backups{BackupOf(FullIsland(3), 111), BackupOf(IslandAfterTutorial().WithLand(0), 222)};
    std::string before = [&] {
        const Player first{IslandAfterTutorial().WithItem(ItemId::Mtl_Mgm, 333), Options(false)};
        return Essence(CommittedSave{Folder()}.Tables());
    }();

    int restored = 0;
    for (int kill = 0; kill < Count() && !HasFailure(); ++kill) {
        SCOPED_TRACE(kill);
        const Backup& backup = backups[before == backups[0].essence ? 1 : 0];
        // Records of these sizes are all written in the restore's first frame and committed at the end of its
        // second. Every other kill is aimed at the second.
        const int frames = kill % 2 == 0 ? dice.Between(0, 2) : 1;
        const std::chrono::microseconds delay{1 << dice.Between(4, 13)};
        ASSERT_TRUE(LivesUntilKilled([&] {
            Player player{{}, Options(false)};
            BeginRestore(player, backup);
            player.Frames(frames);
            LightFuse(delay);
            player.Frames(backup.records);
            player.Ok();
            player.WaitUntil([&] { return player.GetEngine().HasQuit(); });
        }));

        const std::string after = Essence(WhatIsLeft());
        EXPECT_TRUE(after == before || after == backup.essence);
        if (std::exchange(before, after) != after) ++restored;
    }
    RecordProperty("restored", restored);

    const Player heir{{}, Options(false)};
    EXPECT_TRUE(Essence(CommittedSave{Folder()}.Tables()) == before);
}

TEST_F(Kills, LeaveAFirstLaunchToBeginAgain) {
    Clock::duration launch{};
    std::string newIsland;
    for (int kill = 0; kill <= Count() && !HasFailure(); ++kill) {
        SCOPED_TRACE(kill);
        std::filesystem::remove_all(Folder());
        // The first is spared, to show how long a launch takes and what it makes.
        if (kill > 0) {
            const int percent = AnyPercent() >> dice.Between(0, 4);
            ASSERT_TRUE(LivesUntilKilled([&] {
                DieWithin(launch, percent);
                const Player player{FirstLaunch(), Options(false)};
            }));
        }
        const auto start = Clock::now();
        const Player heir{{}, Options(false)};
        launch = Clock::now() - start;

        const CommittedSave save{Folder()};
        const std::string island = ToJsonText(save.Tables().PnlArray) + ToJsonText(save.Tables().ObjDic);
        if (kill == 0) newIsland = island;
        EXPECT_TRUE(island == newIsland);
        EXPECT_THAT(GameFaults(save.Tables()), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace qm
