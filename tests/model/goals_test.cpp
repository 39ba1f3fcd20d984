/*
 * Draws quests, scales their targets and rewards with the island, and pays out quests and
 * achievements. Progress enters through AddVal and leaves as held items when a claim is made; a
 * coin reward in turn feeds a quest that counts coins. Random targets are sampled in bulk, and
 * claims are repeated to show that nothing is paid twice.
 */
#include "foundation/time_manager.hpp"
#include "masterdata/tables/quest_table.hpp"
#include "model/ability_manager.hpp"
#include "model/achievement_manager.hpp"
#include "model/island_manager.hpp"
#include "model/quest_manager.hpp"
#include "model/record_manager.hpp"
#include "support/loaded_game.hpp"

namespace qm {
namespace {

using namespace ::testing;

using Quests = LoadedGame;
using Achievements = LoadedGame;

TEST_F(Quests, AreDrawnAtFiveOnServerTime) {
    EXPECT_THAT(QstMng::Ins().Ids(), IsEmpty());

    // The rows run in order on one game, each relying on the reset time left by the row before:
    // 4:59:59 is still too early, while 5:00 itself draws and moves the next time to the following
    // day.
    const struct {
        DateTime now, next;
        bool resets;
    } days[] = {
        {{2030, 1, 1, 4, 59}, {2030, 1, 1, 5}, true}, {{2030, 1, 1, 4, 59, 59}, {2030, 1, 1, 5}, false},
        {{2030, 1, 1, 5}, {2030, 1, 2, 5}, true},     {{2030, 1, 1, 5}, {2030, 1, 2, 5}, false},
        {{2030, 1, 9, 5, 1}, {2030, 1, 10, 5}, true},
    };
    for (const auto& [now, next, resets] : days) {
        // The visit fills a list that a draw empties, so an empty list afterwards shows that
        // ResetQst drew anew.
        IlMng::Ins().GoOtherIsland("NEIGHBOUR");
        TmMng::Ins().InitNet(now);
        QstMng::Ins().ResetQst();
        EXPECT_EQ(QstMng::Ins().ResetTime(), next);
        EXPECT_EQ(IlMng::Ins().OtherIslandList().empty(), resets) << now;
        EXPECT_THAT(QstMng::Ins().Ids(), ElementsAre(0, 1, 2));
    }
}

TEST_F(Quests, TargetsFollowTheLevelAndAreNeverZero) {
    // clang-format off
    const struct { QstId kind; int lv; std::int64_t least, most; } ranges[] = {
        {QstId::Wood,      1,         1,         1},
        {QstId::Coin,     39,    88'000,   165'000},
        {QstId::Coin,     40,   162'000,   405'000},
        {QstId::Coin,    200, 1'000'000, 1'000'000},
        {QstId::Energy,   20,     1'650,     4'950},
        {QstId::Animal,   20,         3,        19},
        {QstId::LvUpTree, 55,         1,        11},
        {QstId::GetGoods, 55,         1,         1},
    };
    // clang-format on
    for (const auto& [kind, lv, least, most] : ranges) {
        Data::Ins().Il.Lv = lv;
        std::vector<std::int64_t> targets(2000);
        for (auto& target : targets) target = QstMng::GetQuestVal(QstDef::QstBsDic().at(kind));
        // The draws must come within a twentieth of the range of both ends: for 88,000 to 165,000
        // the slack is 3,850, so the smallest may be 91,850 at most. A range narrower than 20
        // divides to 0, and both its ends must then be drawn exactly.
        const std::int64_t slack = (most - least) / 20;
        EXPECT_THAT(std::ranges::min(targets), AllOf(Ge(least), Le(least + slack))) << EnumName(kind) << lv;
        EXPECT_THAT(std::ranges::max(targets), AllOf(Le(most), Ge(most - slack))) << EnumName(kind) << lv;
    }
}

TEST_F(Quests, MaterialRewardsFollowTheIncomeBetweenTheirBounds) {
    const auto reward = [](std::int64_t rate) {
        return QstMng::GetQuestRwdVal(QstRwdDef::QstRwdBsDic().at(QstRwdId::Energy), rate);
    };
    Plant(ObjId::Tr_Energy1, 0, 10);
    AbMng::Ins().Calculation();
    Data::Ins().Il.Lv = 20;
    EXPECT_EQ(reward(1), 500);
    EXPECT_EQ(reward(100), 16'500 / 2);
    Data::Ins().Il.Lv = 200;
    // This upper bound is more than a signed 32-bit integer can hold.
    EXPECT_EQ(reward(10'000'000), 4'000'000'000);
}

TEST_F(Quests, AClaimIsPaidOnceAndCountsForTheOthers) {
    Data::Ins().QuestDic = {{0, Qst{0, QstId::Animal, 3, QstRwdId::Coin, 70, 50}},
                            {1, Qst{1, QstId::Coin, 100, QstRwdId::Pickel, 1, 1}}};
    // Negative progress is ignored and the sum stops at the target: 2 + 2 is held at 3, whereas
    // counting the -2 would give 2.
    for (const int birds : {2, -2, 2}) QstMng::Ins().AddVal(QstId::Animal, birds);
    EXPECT_EQ(QstMng::Ins().Get(0).Val, 3);
    QstMng::Ins().CompQst(0);
    Reload();
    QstMng::Ins().CompQst(0);
    EXPECT_EQ(Held(ItemId::Mtl_Coin), 70);
    // The 70 coins of the first claim also move the coin quest, to 70 / 100; the claim after the
    // reload adds nothing.
    EXPECT_FLOAT_EQ(QstMng::Ins().Get(1).ValPer(), 0.7f);
}

TEST_F(Achievements, AreClaimedLevelByLevelButNeverTheLast) {
    RcdMng::Ins().AddVal(RcdId::TapBird, 10, true);
    AcvMng::Ins().Reward(AcvId::TapBird);
    EXPECT_EQ(AcvMng::Ins().GetCompVal(AcvId::TapBird), 0.5f);

    RcdMng::Ins().AddVal(RcdId::TapBird, 15, true);
    AcvMng::Ins().Reward(AcvId::TapBird);
    Reload();
    // Not 25 / 40, which would be 0.625: the value fits progress counted from a step at 20, (25 -
    // 20) / (40 - 20).
    EXPECT_EQ(AcvMng::Ins().GetCompVal(AcvId::TapBird), 0.25f);
    EXPECT_THAT(AcvMng::Ins().GetDesc(AcvId::TapBird), HasSubstr("40"));

    RcdMng::Ins().AddVal(RcdId::TapBird, 1000, true);
    // These are more calls than there are levels to claim; the surplus pays nothing, so the total
    // is 20 * 45 = 900, earlier claims included.
    for (int i = 0; i < 20; ++i) AcvMng::Ins().Reward(AcvId::TapBird);
    EXPECT_TRUE(AcvMng::Ins().GetIsMaxLv(AcvId::TapBird));
    EXPECT_EQ(Held(ItemId::Mtl_Mgm), 20 * (1 + 2 + 3 + 4 + 5 + 6 + 7 + 8 + 9));
}

}  // namespace
}  // namespace qm
