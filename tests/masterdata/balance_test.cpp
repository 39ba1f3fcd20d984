/*
 * Guards the game's tables against slips in editing: level costs, draw weights, quests, shop
 * entries and achievements. Where a table is long, a total and a few border values stand in for
 * the whole, so a deliberate change of balance has to be repeated here. Other checks compare one
 * table with another or with its enum, which shows an entry that was added on one side alone.
 */
#include <algorithm>
#include <functional>
#include <numeric>

#include <gmock/gmock.h>

#include "masterdata/tables/achievement_table.hpp"
#include "masterdata/tables/island_table.hpp"
#include "masterdata/tables/item_table.hpp"
#include "masterdata/tables/object_table.hpp"
#include "masterdata/tables/quest_table.hpp"
#include "masterdata/tables/shop_table.hpp"

namespace qm {
namespace {

using ::testing::ElementsAre;

int TotalWeight(const OrderedMap<ItemId, int>& weights) {
    int total = 0;
    for (const auto& [id, weight] : weights) total += weight;
    return total;
}

TEST(Balance, EveryIslandLevelNeedsMoreEnergyThanTheLast) {
    const auto& need = IlDef::NeedEnergy();
    // The search stops at the first pair that does not rise; with greater_equal, two equal
    // neighbours count as a fault too.
    EXPECT_EQ(std::ranges::adjacent_find(need, std::greater_equal{}), need.end());
    // The start value sets the type of the sum: with a plain 0 it would be an int, far too small
    // for this total.
    EXPECT_EQ(std::accumulate(need.begin(), need.end(), std::int64_t{0}), 1'565'880'952'574'390);

    // The pairs stand on both sides of a larger jump: 98 to 99 adds 500,000,000 and 118 to 119
    // adds 5,000,000,000.
    const std::pair<int, std::int64_t> borders[] = {
        {0, 0},
        {1, 10},
        {98, 3'500'000'000},
        {99, 4'000'000'000},
        {118, 23'000'000'000},
        {119, 28'000'000'000},
        {498, 12'600'000'000'000},
        {499, 15'000'000'000'000},
    };
    for (const auto& [level, energy] : borders) EXPECT_EQ(need.at(level), energy) << level;
}

TEST(Balance, DrawWeightsAddUp) {
    // Weights are shares of their total, not percentages: a weight of 1 here means 1 in 79.
    EXPECT_EQ(TotalWeight(ItemDef::PouchItem()), 79);
    EXPECT_EQ(TotalWeight(ItemDef::PouchPickel()), 100);
    EXPECT_EQ(TotalWeight(ItemDef::OtherIslandItem()), 100);
    EXPECT_EQ(ItemDef::PouchPickel().at(ItemId::Bag_PickelAncient), 0);

    int questRewards = 0;
    for (const auto& [id, reward] : QstRwdDef::QstRwdBsDic()) questRewards += reward.Rate;
    EXPECT_EQ(questRewards, 154);
}

TEST(Balance, EveryKindOfQuestCanBeDrawn) {
    // The loop runs over the enum rather than the table, so a new QstId without a row fails and is
    // named.
    for (const QstId id : EnumValues<QstId>()) EXPECT_TRUE(QstDef::QstBsDic().contains(id)) << EnumName(id);
}

TEST(Balance, TheShopSellsEveryLandAndSmallTreeUnderItsOwnTab) {
    std::vector<ObjId> sold;
    for (const Shop& entry : ShopDef::ShopList()) {
        // Items are left out before GetId is turned into an ObjId, which would have no meaning for
        // them.
        if (entry.Type == Tab::Types::Item) continue;
        const ObjBs& object = ObjDef::Get(ObjId{entry.GetId});
        EXPECT_EQ(object.Type, Tab::TypesToObjId(entry.Type)) << EnumName(entry.Id);
        sold.push_back(object.Id);
    }

    std::vector<ObjId> expected;
    for (const ObjBs& land : ObjDef::Lands()) expected.push_back(land.Id);
    expected.insert(expected.end(), {ObjId::Tr_Energy1, ObjId::Tr_Coin1, ObjId::Tr_Wood1});
    // Compares order as well as content: the lands as Lands() lists them, then the three trees.
    EXPECT_EQ(sold, expected);
}

TEST(Balance, AchievementsEndOnTheirLastGoal) {
    struct Case {
        AcvId id;
        int lastLevel;
        std::int64_t goal, crystals;
    };
    const Case cases[] = {
        {AcvId::LvIsland, 9, 50, 200},  {AcvId::TapBalloon, 9, 5000, 200}, {AcvId::TapBird, 9, 200, 200},
        {AcvId::GetGoods, 9, 100, 200}, {AcvId::ClearQst, 9, 30, 200},     {AcvId::BookCnt, 13, 14, 50},
    };
    // Ties the cases to the table, so a new achievement fails here until it has a row above.
    EXPECT_EQ(AcvDef::Acvs().size(), std::size(cases));
    for (const auto& [id, lastLevel, goal, crystals] : cases) {
        SCOPED_TRACE(EnumName(id));
        const Acv& achievement = AcvDef::Acvs().at(id);
        // Both sides of the border are needed: the level before the last must not count as the
        // end, or its final goal would be cut off.
        EXPECT_FALSE(achievement.IsMaxLv(lastLevel - 1));
        EXPECT_TRUE(achievement.IsMaxLv(lastLevel));
        EXPECT_EQ(achievement.GetNeedVal(lastLevel), goal);
        // The reward must be this single item, so an additional one fails as well as a wrong
        // amount.
        EXPECT_THAT(achievement.GetReward(lastLevel), ElementsAre(ItemData{ItemId::Mtl_Mgm, crystals}));
    }
}

}  // namespace
}  // namespace qm
