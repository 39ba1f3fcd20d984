/*
 * Lets the monkey loose on whole games, once with a server and once without. PlayGames splits a
 * budget of steps over several games, each with a new Player and Monkey that share the fixture's
 * dice and server, and stops at the first failure. One test starts from a first launch and then
 * has the guide complete the tutorial, to show that random play leaves no dead end; the other
 * begins with an island that has plenty of everything.
 */
#include "play/monkey.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "masterdata/language_manager.hpp"
#include "model/island_manager.hpp"
#include "play/online_world.hpp"
#include "support/tutorial_guide.hpp"

namespace qm {
namespace {

/// Built up in the middle, with room to build around that, and with some of everything in the bag.
SavedIsland RichIsland() {
    SavedIsland island = FullIsland(4).WithLand(PanelAt(6, 6));
    island.With([](SaveTables& save) {
        // Every second object, by id, is set to level 1, so the island holds both kinds.
        for (int id = 0; id < std::ssize(save.ObjDic); id += 2) save.ObjDic.at(id).Lv = 1;
    });
    for (const ItemId item : EnumValues<ItemId>()) {
        // Goes by the name, so a new item beginning with Bag_ is included without a change here.
        if (EnumName(item).starts_with("Bag_")) island.WithItem(item, item == ItemId::Bag_SoundTest ? 1 : 20);
    }
    for (const ItemId material : {ItemId::Mtl_Coin, ItemId::Mtl_Wood})
        island.WithItem(material, 1'000'000'000);
    for (const auto& [kind, definition] : ObjDef::AllList()) {
        if (kind != ObjId::Tr_BigTree) island.WithInBag(kind);
    }
    return island.WithItem(ItemId::Mtl_Mgm, 20'000)
        .WithInBag(ObjId::Gd_CastleRuins1, 12)
        .WithInBag(ObjId::Tr_Coin1, 9);
}

/// Answers the quit dialog and leaves the title, should the monkey have stopped there.
void ReturnToPlay(Player& player) {
    // The monkey may have asked the game to quit while it was paused, and so never have sent a
    // Resume.
    player.Host().Events().Push(Notice::Resume);
    player.Wait(0.5);
    if (player.GetEngine().HasQuit()) {
        player.Relaunch();
    } else if (player.Message() == Lm::Get(Lk::MsgQuit)) {
        player.No();
    } else if (!player.Dialog()) {
        // The order matters: the backup panel has to be closed before the start button beneath it
        // can be tapped.
        for (const auto* button : {"Window/TtlWin/BackupPnl/Bg/Btn/CloseBtn", "Window/TtlWin/StartBtn"}) {
            if (player.CanTap(button)) player.Tap(button);
        }
    }
}

void FinishTheTutorial(Player& player) {
    constexpr int kMostTaps = 150;
    for (int taps = 0; !Data::Ins().Ttr.IsComp; ++taps) {
        // Keeps a stuck tutorial from looping for ever. ASSERT_LT leaves only this function, so
        // the caller carries on, and PlayGames stops after that game.
        ASSERT_LT(taps, kMostTaps) << "stuck at " << EnumName(Step());
        ReturnToPlay(player);
        if (player.Message() != Lm::Get(Lk::MsgQuit) && player.Message() != Lm::Get(Lk::MsgQuit2))
            FollowTheGuide(player);
    }
}

/// Its parameter says whether there is a server. QUILLMERE_MONKEY_STEPS sets the steps of each test.
class Monkeys : public testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        if (!GetParam()) return;
        for (const SavedIsland& island : {FullIsland(3), Traveller()}) {
            // The neighbour plays against the server only long enough to have a code. IlMng::Ins()
            // belongs to the running game, so the code is read while the neighbour still exists.
            const Player neighbour{island, Options()};
            backupCodes_.push_back(IlMng::Ins().BackUpId());
        }
    }

    void TearDown() override { RecordProperty("windows", fmt::format("{}", fmt::join(windowsSeen_, " "))); }

    /// Spreads the steps over several games, since a monkey soon has all in the bag and nothing to spend.
    void PlayGames(const SavedIsland& island, int mostStepsInOne,
                   const std::function<void(Player&, Monkey&)>& after) {
        for (int left = Effort("QUILLMERE_MONKEY_STEPS", 1500); left > 0 && !HasFailure();) {
            Player player{island, Options()};
            Monkey monkey{player, dice_};
            for (const std::string& code : backupCodes_) monkey.Learn(code);
            // A game gets between an eighth and the whole of mostStepsInOne, but no more than is
            // left. With 1500 left and a most of 1000, the first takes 125 to 1000; with a most of
            // 12'000, a single game uses up the 1500. Steps that the callback plays are not
            // counted.
            const int steps = std::min(left, dice_.Between(mostStepsInOne / 8, mostStepsInOne));
            monkey.Play(steps);
            left -= steps;
            CallIfSet(after, player, monkey);
            windowsSeen_.insert(monkey.WindowsSeen().begin(), monkey.WindowsSeen().end());
        }
    }

private:
    PlayerOptions Options() {
        PlayerOptions options = GetParam() ? world_.Options(false) : PlayerOptions{.pressesStart = false};
        // The capture keeps the world's own setup before the assignment replaces it. Offline it is
        // empty, and CallIfSet passes over it.
        options.machine = [this, connect = options.machine](HeadlessPlatform& machine) {
            CallIfSet(connect, machine);
            machine.seed = dice_.Below(1'000'000);
            if (dice_.OneIn(2)) machine.System().language = SystemLanguage::Japanese;
        };
        return options;
    }

    Dice dice_;
    OnlineWorld world_;
    std::vector<std::string> backupCodes_;
    std::set<std::string> windowsSeen_;
};

TEST_P(Monkeys, LeaveANewGameWhoseTutorialCanBeFinished) {
    PlayGames(FirstLaunch(), 1000, [](Player& player, Monkey& monkey) {
        FinishTheTutorial(player);
        monkey.Play(200);
    });
}

TEST_P(Monkeys, BreakNothingInALateGame) {
    PlayGames(RichIsland(), 12'000, {});
}

INSTANTIATE_TEST_SUITE_P(, Monkeys, testing::Bool(),
                         [](const auto& run) { return run.param ? "Online" : "Offline"; });

}  // namespace
}  // namespace qm
