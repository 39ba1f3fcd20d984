/*
 * Computes the ability values and level-up prices of goods from three shared growth tables.
 * `FindGrowth` picks the table by ability, and the two public functions scale its rows by rarity
 * and footprint. They are separate calls, so a goods can take its values from one ability and its
 * prices from another.
 */
#include <array>

#include "foundation/shortcuts.hpp"
#include "masterdata/tables/object_table.hpp"

namespace qm {
namespace {

/// An ability's value at one level is `perRarity` × rarity + `base`.
struct ValueRow {
    int perRarity;
    int base;
};

/// The price of one level-up, for each panel of the footprint's side. Crystals also grow with rarity.
struct PriceRow {
    std::int64_t coin;
    std::int64_t wood;
    // Kept doubled so that a row can express half a crystal per rarity: 5 means 2.5.
    std::int64_t halfCrystalsPerRarity;
};

/// How the goods of one family of abilities grow, from level 1 on.
struct Growth {
    // Element 0 is level 1. A row left out would still compile and count as zeros, so keep all ten
    // here and all nine prices below.
    std::array<ValueRow, ObjDef::MAX_LV> values;
    std::array<PriceRow, ObjDef::MAX_LV - 1> prices;
};

// clang-format off
constexpr Growth kIncomeGrowth{
    .values = {{
        {1,  1}, {1,  3}, {1,  5}, {1,  7}, {2,  9},
        {2, 12}, {2, 15}, {2, 18}, {2, 22}, {3, 26},
    }},
    .prices = {{
        {      500,     100,  10},
        {    2'000,     900,  30},
        {   30'000,   4'500,  50},
        {  150'000,  13'000,  80},
        {  500'000,  26'000, 150},
        {1'500'000,  50'000, 250},
        {2'800'000,  80'000, 400},
        {4'400'000, 120'000, 600},
        {8'000'000, 300'000, 800},
    }},
};

constexpr Growth kLeaveBonusGrowth{
    .values = {{
        {1,  4}, {1,  8}, {1, 12}, {1, 16}, {2, 20},
        {2, 26}, {2, 32}, {3, 40}, {3, 48}, {5, 60},
    }},
    .prices = {{
        {      400,      30,   5},
        {    2'500,     150,  10},
        {    6'000,     400,  15},
        {   40'000,   2'000,  20},
        {  160'000,   5'000,  30},
        {  280'000,  18'000,  50},
        {  450'000,  32'000,  70},
        {  800'000,  80'000,  90},
        {1'250'000, 150'000, 120},
    }},
};

constexpr Growth kBalloonAndBirdGrowth{
    .values = {{
        {2,  5}, {2,  7}, {2,  9}, {2, 11}, {3, 13},
        {3, 17}, {3, 21}, {4, 26}, {4, 32}, {5, 40},
    }},
    .prices = {{
        {    1'000,      50,  10},
        {    5'000,     300,  20},
        {   30'000,   1'500,  30},
        {  160'000,   3'000,  50},
        {  500'000,   7'000,  80},
        {  850'000,  14'000, 150},
        {1'700'000,  25'000, 250},
        {3'200'000,  55'000, 400},
        {6'500'000, 100'000, 600},
    }},
};
// clang-format on

/// Null, and a line in the log, for the abilities that only trees have.
const Growth* FindGrowth(AbId ability) {
    // Coin, wood and energy versions of an ability share one table, so tuning a number there
    // changes all of them.
    switch (ability) {
        case AbId::PerEnergy:
        case AbId::PerCoin:
        case AbId::PerWood: return &kIncomeGrowth;
        case AbId::LeaveBonus: return &kLeaveBonusGrowth;
        case AbId::BalloonEnergy:
        case AbId::BalloonCoin:
        case AbId::BalloonWood:
        case AbId::AnimalEnergy:
        case AbId::AnimalMgm: return &kBalloonAndBirdGrowth;
        default: Sc::Log("未実装"); return nullptr;
    }
}

}  // namespace

std::vector<Ab> ObjDef::GetGoodsAb(AbId abId, int rare, int ldCnt) {
    const Growth* growth = FindGrowth(abId);
    if (!growth) return {};

    // A footprint of 2 takes four panels but yields three times the value. At rarity 3,
    // `PerEnergy` gives 3 × (1 × 3 + 1) = 12 at level 1 and 3 × (3 × 3 + 26) = 105 at level 10.
    constexpr int kTwoByTwoFactor = 3;
    const int factor = ldCnt == 2 ? kTwoByTwoFactor : 1;
    Ab ability{abId, {}};
    for (const ValueRow& row : growth->values)
        ability.Val.push_back(factor * (row.perRarity * rare + row.base));
    return {ability};
}

LevelPrices ObjDef::GetGoodsItemData(AbId abId, int rare, int ldCnt) {
    const Growth* growth = FindGrowth(abId);
    // Ten empty prices rather than an empty list, so that `MaxLv()` is still `MAX_LV`.
    if (!growth) return LevelPrices(MAX_LV);

    // Starts with the empty element 0, so the nine prices land on levels 1 to 9 and the length
    // comes to 10.
    LevelPrices prices(1);
    for (const PriceRow& row : growth->prices) {
        // The halving comes last, so at most one half is dropped. For `LeaveBonus` at rarity 3 and
        // footprint 1, the first level-up takes 5 × 3 × 1 / 2 = 7 crystals; halving first would
        // give 6.
        prices.push_back({
            {ItemId::Mtl_Coin, row.coin * ldCnt},
            {ItemId::Mtl_Wood, row.wood * ldCnt},
            {ItemId::Mtl_Mgm, row.halfCrystalsPerRarity * rare * ldCnt / 2},
        });
    }
    return prices;
}

}  // namespace qm
