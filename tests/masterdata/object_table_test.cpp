/*
 * Pins the values of the object table: how many lands, trees and goods it has, what their
 * abilities give at each level, what a level costs, and how goods are weighted in GachaDic.
 * General rules are tested over the whole of AllList, exact numbers over chosen rows. Levels count
 * from 1, and this decides how the lists are indexed: Val has no entry for level 0, while
 * LvUpItems has an empty one.
 */
#include "masterdata/tables/object_table.hpp"

#include <array>
#include <vector>

#include <gmock/gmock.h>

namespace qm {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The prefix of the enum name decides the expected type, and whatever is neither Ld_ nor Tr_
// counts as goods. The three sizes add up to the whole list, 14 + 4 + 49 = 67, so a new object
// changes two of these numbers.
TEST(ObjectTable, EveryIdIsDefinedAsItsNameSays) {
    EXPECT_EQ(ObjDef::Lands().size(), 14);
    EXPECT_EQ(ObjDef::Trees().size(), 4);
    EXPECT_EQ(ObjDef::Goods().size(), 49);
    EXPECT_EQ(ObjDef::AllList().size(), 67);

    for (const auto& [id, object] : ObjDef::AllList()) {
        SCOPED_TRACE(EnumName(id));
        const bool isLand = EnumName(id).starts_with("Ld_");
        const bool isTree = EnumName(id).starts_with("Tr_");
        EXPECT_EQ(object->Type, isLand   ? ObjBs::Types::Land
                                : isTree ? ObjBs::Types::Tree
                                         : ObjBs::Types::Goods);
        // Lands have no levels and so no ability; Tr_BigTree goes to 500, and the other trees and
        // the goods go to 10.
        EXPECT_EQ(object->MaxLv(), isLand ? 0 : id == ObjId::Tr_BigTree ? 500 : 10);
        ASSERT_EQ(object->Abs.size(), isLand ? 0 : 1);
        if (isLand) continue;
        EXPECT_EQ(std::ssize(object->Abs[0].Val), object->MaxLv());
        // LvUpItems is indexed by the level that one leaves. Nothing is raised from level 0, so
        // that entry is empty and index 1 holds the price of reaching level 2.
        EXPECT_THAT(object->LvUpItems[0], IsEmpty());
    }
}

TEST(ObjectTable, AnIdWithoutDefinitionGivesTheEmptyOne) {
    for (const ObjId id : {ObjId::None, ObjId::Tr_BigTree_Dead, ObjId{777}}) {
        // Compares addresses: Get has to return the shared NONE_OBJ itself, and an equal copy
        // would fail. ObjId{777} is a number that AllList does not hold.
        EXPECT_EQ(&ObjDef::Get(id), &ObjDef::NONE_OBJ);
    }
    EXPECT_EQ(ObjDef::NONE_OBJ.MaxLv(), 1);
}

TEST(ObjectTable, AbilitiesGrowWithLevelRarityAndFootprint) {
    struct Case {
        ObjId id;
        AbId ability;
        std::vector<std::int64_t> values;
    };
    // clang-format off
    const Case cases[] = {
        {ObjId::Tr_Energy1,       AbId::PlusEnergy, {10, 15, 20, 40, 70, 100, 130, 180, 250, 400}},
        {ObjId::Gd_House1,        AbId::PerEnergy,  { 2,  4,  6,  8, 11,  14,  17,  20,  24,  29}},
        {ObjId::Gd_Tower1,        AbId::LeaveBonus, { 5,  9, 13, 17, 22,  28,  34,  43,  51,  65}},
        {ObjId::Gd_SupperMarket1, AbId::PerEnergy,  {12, 18, 24, 30, 45,  54,  63,  72,  84, 105}},
        {ObjId::Gd_Crystal1,      AbId::AnimalMgm,  {15, 17, 19, 21, 28,  32,  36,  46,  52,  65}},
        {ObjId::Gd_Plane1,        AbId::PerEnergy,  {15, 21, 27, 33, 51,  60,  69,  78,  90, 114}},
        {ObjId::Gd_Warehouse1,    AbId::PerEnergy,  { 3,  5,  7,  9, 13,  16,  19,  22,  26,  32}},
    };
    // clang-format on
    for (const auto& [id, ability, values] : cases) {
        EXPECT_EQ(ObjDef::Get(id).Abs.at(0).Id, ability) << EnumName(id);
        // The whole list is compared, first value for level 1 and last for level 10: Gd_House1
        // gives 2 at level 1 and 29 at level 10.
        EXPECT_EQ(ObjDef::Get(id).Abs.at(0).Val, values) << EnumName(id);
    }

    const Ab& bigTree = ObjDef::Get(ObjId::Tr_BigTree).Abs.at(0);
    // ValAt takes the level, not the index, so ValAt(1) is the first of the 500 values.
    EXPECT_EQ(bigTree.ValAt(1), 1);
    EXPECT_EQ(bigTree.ValAt(500), 500);
}

// Each row is one step up from fromLevel. Tr_BigTree from 499 is the last step there is, as its
// highest level is 500.
TEST(ObjectTable, LevelUpPrices) {
    struct Case {
        ObjId id;
        int fromLevel;
        std::int64_t coin, wood, crystals;
    };
    // clang-format off
    const Case cases[] = {
        {ObjId::Tr_BigTree,         1,                 3,                 1,     0},
        {ObjId::Tr_BigTree,         3,                17,                 3,     0},
        {ObjId::Tr_BigTree,         8,               633,               127,     0},
        {ObjId::Tr_BigTree,        50,         1'866'667,           373'333,     0},
        {ObjId::Tr_BigTree,        99,     1'333'333'333,       266'666'667,     0},
        {ObjId::Tr_BigTree,       100,     2'500'000'000,       500'000'000,     0},
        {ObjId::Tr_BigTree,       250,   510'000'000'000,   102'000'000'000,     0},
        {ObjId::Tr_BigTree,       499, 7'500'000'000'000, 1'500'000'000'000,     0},
        {ObjId::Tr_Energy1,         1,                20,                 2,     0},
        {ObjId::Tr_Wood1,           9,         1'800'000,            60'000,     0},
        {ObjId::Gd_House1,          1,               500,               100,     5},
        {ObjId::Gd_Crystal1,        1,             1'000,                50,    25},
        {ObjId::Gd_SupperMarket1,   1,             1'000,               200,    30},
        {ObjId::Gd_SupperMarket1,   9,        16'000'000,           600'000, 2'400},
        // Half crystals are dropped.
        {ObjId::Gd_Tower1,          1,               400,                30,     2},
        {ObjId::Gd_Boat1,           3,             6'000,               400,    22},
        // These two are not priced as their ability is.
        {ObjId::Gd_Plane1,          1,             2'000,               100,    40},
        {ObjId::Gd_Warehouse1,      1,               400,                30,     5},
    };
    // clang-format on
    for (const auto& [id, fromLevel, coin, wood, crystals] : cases) {
        // The vectors are compared in order, so a price lists coin, then wood, then crystals.
        // Where a step costs no crystals the entry is absent, not zero: Tr_Energy1 from 1 is just
        // 20 coin and 2 wood.
        std::vector<ItemData> price{{ItemId::Mtl_Coin, coin}, {ItemId::Mtl_Wood, wood}};
        if (crystals > 0) price.push_back({ItemId::Mtl_Mgm, crystals});
        EXPECT_EQ(ObjDef::Get(id).LvUpItems.at(fromLevel), price) << EnumName(id) << " from " << fromLevel;
    }
}

TEST(ObjectTable, GoodsCannotHaveATreesAbility) {
    EXPECT_THAT(ObjDef::GetGoodsAb(AbId::PlusCoin, 1, 1), IsEmpty());
    // For an ability that goods cannot have, the prices keep their ten entries, all empty, so
    // looking one up by a level from 0 to 9 still works.
    const LevelPrices prices = ObjDef::GetGoodsItemData(AbId::BigTree, 1, 1);
    EXPECT_EQ(prices.size(), 10);
    EXPECT_THAT(prices, Each(IsEmpty()));
}

TEST(ObjectTable, RarerGoodsAreDugUpLessOften) {
    std::array<int, 5> weightByRarity{};
    // Rare starts at 1 and the array at 0, hence the subtraction; at() throws for a rarity outside
    // 1 to 5. The expected products sum to 275 + 250 + 250 + 150 + 80 = 1,005, and their first
    // factors, 11 + 10 + 10 + 10 + 8, to the 49 goods.
    for (const auto& [id, weight] : ObjDef::GachaDic()) weightByRarity.at(ObjDef::Get(id).Rare - 1) += weight;

    // 1,005 in all.
    EXPECT_THAT(weightByRarity, ElementsAre(11 * 25, 10 * 25, 10 * 25, 10 * 15, 8 * 10));
    // The order of the list is pinned at both ends, as well as its weights.
    EXPECT_EQ(ObjDef::GachaDic().front().first, ObjId::Gd_House1);
    EXPECT_EQ(ObjDef::GachaDic().back().first, ObjId::Gd_MagicShrine3);
}

}  // namespace
}  // namespace qm
