/*
 * Pays the island's income in its several forms: the five-second payment, balloons, birds, and the
 * bonus for time away. Trees and goods are planted first, Calculation then works out what they
 * yield, and the payments are read back from held items or from the messages heard. Reading the
 * messages also clears them, so each check sees just what came since the last. The bonus tests
 * move a simulated clock across reloads, kills and pauses, and tell from the coins which span was
 * counted.
 */
#include "foundation/time_manager.hpp"
#include "model/ability_manager.hpp"
#include "model/leave_bonus_manager.hpp"
#include "support/loaded_game.hpp"

namespace qm {
namespace {

using namespace ::testing;
using namespace std::chrono_literals;

class Income : public LoadedGame {
protected:
    /// The least and the most that many birds of a kind are worth.
    static std::pair<std::int64_t, std::int64_t> BirdRange(BirdTypes kind) {
        std::vector<std::int64_t> values(2000);
        for (auto& value : values) value = AbMng::Ins().GetTapAnimalVal(kind);
        return {std::ranges::min(values), std::ranges::max(values)};
    }

    /// On an island without trees, each payment is one coin.
    static void StartPlaying() {
        // Init pays for the time away, so the income is worked out before it.
        AbMng::Ins().Calculation();
        LbMng::Ins().Init();
    }

    void Idle(TimeSpan span) { run.Host().Clock().Advance(span); }

    /// With frames all along, since an hour without one is an hour asleep.
    void PlayForAnHour() {
        // 120 steps of 30 seconds make the hour, each far below the five minutes from which time
        // away counts.
        for (int i = 0; i < 120; ++i) {
            Idle(30s);
            run.Frames();
        }
    }
};

TEST_F(Income, CoinThenWoodThenEnergy) {
    AbMng::Ins().Ab5Sec();
    EXPECT_THAT(Heard(), IsEmpty());

    Data::Ins().Il.Lv = 30;
    Plant(ObjId::Tr_Energy1, 0);
    Plant(ObjId::Tr_Coin1, 1, 10);
    Plant(ObjId::Tr_Wood1, 2, 3);
    // Added but not planted, so it yields nothing: the wood stays at 3.
    ObjMng::Ins().Add(ObjId::Tr_Wood1);
    AbMng::Ins().Ab5Sec();
    EXPECT_THAT(Heard(), ElementsAre("Mtl_Coin 0 to 121 shown", "Mtl_Wood 0 to 3 shown", "energy 10 shown"));
}

TEST_F(Income, BoostersCountUpToTheirLimitAndFeathersRunOut) {
    Data::Ins().Il.Lv = 30;
    Plant(ObjId::Tr_Energy1, 0, 6);
    ObjMng::Ins().Get(0).Lv = 50;
    Give(ItemId::Bag_Saw, 60);
    Give(ItemId::Bag_FeatherBlue, 2);
    // The third use finds no feather left and adds no time; the two together last 360 seconds.
    for (int i = 0; i < 3; ++i) ItemMng::Ins().Use(ItemId::Bag_FeatherBlue);

    // One second of the feathers remains, so the first payment is still 700; the next decrement
    // ends them and leaves 400, against a plain 100 without boosters.
    for (int second = 0; second < 359; ++second) ItemMng::Ins().DecrementTime();
    AbMng::Ins().Ab5Sec();
    ItemMng::Ins().DecrementTime();
    AbMng::Ins().Ab5Sec();
    EXPECT_THAT(Heard(), ElementsAre("energy 700 shown", "energy 400 shown"));
    EXPECT_EQ(AbMng::Ins().Energy5s(), 100);
}

TEST_F(Income, ABalloonIsWorthThreeIncomesOfItsTree) {
    const int goods = Plant(ObjId::Gd_Inn1, 0, 10);
    const Ab& bonus = ObjMng::Ins().GetBs(goods).Abs[0];
    AbMng::Ins().Calculation();
    // The ability of the goods is a bonus and no income of its own, so its balloon pays nothing
    // and sends no message.
    EXPECT_EQ(AbMng::Ins().TapBalloon(bonus, 1), ItemData{});

    const ItemData paid = AbMng::Ins().TapBalloon(ObjMng::Ins().GetBs(ObjId::Tr_Coin1).Abs[0], 10);
    // 360 is three times 120, the tree's income at level 10 before the bonuses are added.
    const double expected = 360 * (1.01 + static_cast<double>(bonus.ValAt(10)) / 100);
    EXPECT_NEAR(paid.Cnt, expected, expected * 0.05 + 2);
    EXPECT_THAT(Heard(), ElementsAre(Format("Mtl_Coin 0 to {0}", paid.Cnt)));
}

TEST_F(Income, BirdsPayByTheirKind) {
    Data::Ins().Il.Lv = 50;
    Plant(ObjId::Tr_Coin1, 0, 10);
    Give(ItemId::Bag_Ribbon, 12);
    AbMng::Ins().Calculation();

    // Half a percent of 5,600,000, with two spreads of a tenth.
    EXPECT_THAT(BirdRange(BirdTypes::Energy),
                Pair(AllOf(Ge(22'678), Le(23'500)), AllOf(Ge(33'000), Le(33'880))));
    // Both ends must turn up among the 2000 draws.
    EXPECT_THAT(BirdRange(BirdTypes::Mgm), Pair(12, 19));
    EXPECT_THAT(BirdRange(BirdTypes::MovieCoin), Pair(27, 32));
    // No wood tree is planted, yet the bird is still worth one.
    EXPECT_THAT(BirdRange(BirdTypes::MovieWood), Pair(1, 1));
}

TEST_F(Income, TimeAwayCountsFromFiveMinutesToEightHours) {
    Data::Ins().Il.Lv = 100;
    Plant(ObjId::Tr_Energy1, 0, 10);
    Plant(ObjId::Tr_Coin1, 1, 10);
    AbMng::Ins().Calculation();

    // The first 300 seconds are not paid and the rest counts in whole steps of five, so 304 leaves
    // no step.
    for (const std::int64_t seconds : {-1, 0, 299, 300, 304}) {
        AbMng::Ins().LeaveBonus(seconds);
        EXPECT_THAT(Heard(), IsEmpty()) << seconds;
    }
    AbMng::Ins().LeaveBonus(305);
    EXPECT_THAT(Heard().back(), EndsWith("\n Energy 20\n Coin 2\n Wood 1\n"));
    // 40,000 - 300 is cut to 28,800 seconds, or 5,760 steps of 20 energy, 2 coins and 1 wood. The
    // cut comes after the 300 are taken off.
    AbMng::Ins().LeaveBonus(40'000);
    EXPECT_THAT(Heard().back(), EndsWith("\n Energy 115,200\n Coin 11,520\n Wood 5,760\n"));

    Data::Ins().Ttr.IsComp = false;
    AbMng::Ins().LeaveBonus(40'000);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Income, TimeAwayIsPaidOnceEvenIfTheGameIsKilled) {
    StartPlaying();
    EXPECT_EQ(Held(ItemId::Mtl_Coin), 0);

    // A visit to the title, where play does not begin, loses nothing of what is owed.
    Reload(5min);
    // A stamp before play begins must not move the start of the absence: ten minutes give (600 -
    // 300) / 5 = 60 coins, while the last five alone would give none.
    LbMng::Ins().StampQuitTime();
    Reload(5min);
    StartPlaying();
    EXPECT_EQ(Held(ItemId::Mtl_Coin), 60);

    run.Frames();
    KillAndReload();
    StartPlaying();
    // Were this hour taken for time away, it would add 660 coins.
    PlayForAnHour();
    LbMng::Ins().StampQuitTime();
    run.Frames();
    KillAndReload();
    StartPlaying();
    EXPECT_EQ(Held(ItemId::Mtl_Coin), 60);
}

TEST_F(Income, APauseIsPaidOnResumeOrAtTheNextLaunch) {
    StartPlaying();
    LbMng::Ins().Restart();
    EXPECT_EQ(Held(ItemId::Mtl_Coin), 0);

    run.Notify(Notice::Pause);
    Idle(10min);
    run.Notify(Notice::Resume);
    EXPECT_EQ(Held(ItemId::Mtl_Coin), 60);

    PlayForAnHour();
    run.Notify(Notice::Pause);
    Idle(10min);
    // The absence runs from the pause, not from the reload: 20 minutes give (1,200 - 300) / 5 =
    // 180 coins.
    Reload(10min);
    StartPlaying();
    EXPECT_EQ(Held(ItemId::Mtl_Coin), 60 + 180);
}

TEST_F(Income, ServerTimeIsUsedOnlyWhenBothEndsHaveIt) {
    const DateTime noon{2030, 1, 1, 12};
    TmMng::Ins().InitNet(noon);
    StartPlaying();

    // The device clock moves five hours but the server's only ten minutes, and the 60 coins follow
    // the server.
    Reload(5h);
    TmMng::Ins().InitNet(noon + 10min);
    StartPlaying();
    EXPECT_EQ(Held(ItemId::Mtl_Coin), 60);

    Reload(20min);
    // Without InitNet this launch has no server time, so the device's 20 minutes count and give
    // 180.
    StartPlaying();
    EXPECT_EQ(Held(ItemId::Mtl_Coin), 60 + 180);
}

}  // namespace
}  // namespace qm
