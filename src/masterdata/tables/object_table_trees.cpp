/*
 * Builds the big tree and the three small trees. Small trees copy their incomes and prices from a
 * table, while the big tree's are computed for each island level, with prices taken from
 * `IlDef::NeedEnergy()`. In both, the value for level L is at index L - 1 but the price of leaving
 * level L is at index L.
 */
#include <array>
#include <numeric>

#include "masterdata/tables/island_table.hpp"
#include "masterdata/tables/object_table.hpp"

namespace qm {
namespace {

struct Price {
    std::int64_t coin;
    std::int64_t wood;

    [[nodiscard]] std::vector<ItemData> Lines() const {
        return {{ItemId::Mtl_Coin, coin}, {ItemId::Mtl_Wood, wood}};
    }
};

struct SmallTreeRow {
    ObjId id;
    AbId ability;
    // A figure left out would compile and become 0, so give all ten.
    std::array<std::int64_t, ObjDef::MAX_LV> income;
    std::array<Price, ObjDef::MAX_LV - 1> prices;
};

// clang-format off
constexpr SmallTreeRow kSmallTrees[] = {
    {ObjId::Tr_Energy1, AbId::PlusEnergy,
     {10, 15, 20, 40, 70, 100, 130, 180, 250, 400},
     {{{20, 2}, {150, 10}, {500, 25}, {2'000, 80}, {8'000, 300},
       {40'000, 800}, {120'000, 3'600}, {450'000, 7'000}, {1'200'000, 25'000}}}},
    {ObjId::Tr_Coin1, AbId::PlusCoin,
     {2, 4, 7, 12, 20, 28, 40, 60, 85, 120},
     {{{25, 5}, {180, 15}, {600, 30}, {4'500, 250}, {10'000, 600},
       {40'000, 2'200}, {160'000, 5'800}, {500'000, 18'000}, {1'600'000, 45'000}}}},
    {ObjId::Tr_Wood1, AbId::PlusWood,
     {1, 2, 3, 5, 7, 10, 18, 30, 45, 60},
     {{{50, 15}, {200, 50}, {800, 300}, {5'000, 1'200}, {25'000, 2'500},
       {170'000, 6'000}, {360'000, 12'000}, {680'000, 32'000}, {1'800'000, 60'000}}}},
};
// clang-format on

ObjBsTree SmallTree(const SmallTreeRow& row) {
    LevelPrices prices(1);
    for (const Price& price : row.prices) prices.push_back(price.Lines());
    return {row.id, 1, {Ab{row.ability, {row.income.begin(), row.income.end()}}}, std::move(prices)};
}

/// A share of the energy that the island needs at the same level, to the nearest whole number.
Price BigTreePrice(int lv) {
    // From this level on the shares rise from a third and a fifteenth to a half and a tenth.
    constexpr int kFirstDearLevel = 100;
    const std::int64_t energy = IlDef::NeedEnergy()[lv];
    // Adding half the divisor first rounds to nearest. Level 1 needs 10 energy, so it costs (10 +
    // 1) / 3 = 3 coins and (10 + 7) / 15 = 1 wood.
    const auto oneIn = [energy](int parts) { return (energy + parts / 2) / parts; };
    return lv < kFirstDearLevel ? Price{oneIn(3), oneIn(15)} : Price{oneIn(2), oneIn(10)};
}

ObjBsTree BigTree() {
    constexpr int kFootprint = 3;
    Ab percentPerLevel{AbId::BigTree, std::vector<std::int64_t>(Def::IL_MAX_LV)};
    // Fills in 1, 2, 3 and so on, so the value at each level equals the level.
    std::iota(percentPerLevel.Val.begin(), percentPerLevel.Val.end(), ObjDef::FIRST_LV);

    LevelPrices prices(1);
    // Stops before `IL_MAX_LV`, which is past the end of the energy table. With the empty first
    // element the length is `IL_MAX_LV`, so the tree's highest level matches the island's.
    for (int lv = ObjDef::FIRST_LV; lv < Def::IL_MAX_LV; ++lv) prices.push_back(BigTreePrice(lv).Lines());
    return {ObjId::Tr_BigTree, kFootprint, {percentPerLevel}, std::move(prices)};
}

}  // namespace

const std::vector<ObjBsTree>& ObjDef::Trees() {
    static const auto trees = [] {
        // The big tree goes in first and so leads the trees in `AllList()` too.
        std::vector list{BigTree()};
        for (const SmallTreeRow& row : kSmallTrees) list.push_back(SmallTree(row));
        return list;
    }();
    return trees;
}

}  // namespace qm
