/*
 * Turns a compact table of goods into full definitions and derives from them the weights of a dig.
 * Each row gives only rarity, footprint and ability; the values and prices for every level come
 * from `GetGoodsAb` and `GetGoodsItemData`. `GachaDic` walks the finished list, so the row order
 * carries through to the weights. Both results are built once, on first use.
 */
#include <array>

#include "masterdata/tables/object_table.hpp"

namespace qm {
namespace {

// `Goods()` unpacks a row by position, so a field added or moved here must be added or moved there
// too.
struct GoodsRow {
    ObjId id;
    int rarity;
    // The side in panels. A 2 triples the ability's values but only doubles the level-up prices.
    int footprint;
    AbId ability;
    // Picks the price table apart from the ability; a row that leaves it out is priced by its own
    // ability. `Gd_Warehouse1` earns as `PerEnergy` but pays as `LeaveBonus`: its first level-up
    // costs 400 coins and 30 wood, where the income table would ask 500 and 100.
    AbId pricedAs = ability;
};

// The order is that of the dig's weighted draw.
// clang-format off
constexpr GoodsRow kGoods[] = {
    {ObjId::Gd_House1,         1, 1, AbId::PerEnergy},
    {ObjId::Gd_DeadTree1,      1, 1, AbId::PerWood},
    {ObjId::Gd_Tower1,         1, 1, AbId::LeaveBonus},
    {ObjId::Gd_RoundTree1,     1, 1, AbId::PerCoin},
    {ObjId::Gd_House2,         1, 1, AbId::AnimalEnergy},
    {ObjId::Gd_Inn1,           1, 1, AbId::BalloonCoin},
    {ObjId::Gd_House3,         1, 1, AbId::LeaveBonus},
    {ObjId::Gd_Straw1,         1, 1, AbId::PerEnergy},
    {ObjId::Gd_Tree4,          1, 1, AbId::BalloonWood},
    {ObjId::Gd_Stairs1,        1, 1, AbId::BalloonEnergy},
    {ObjId::Gd_Stairs2,        1, 1, AbId::PerCoin},
    {ObjId::Gd_Windmill1,      2, 1, AbId::BalloonEnergy},
    {ObjId::Gd_Building1,      2, 1, AbId::BalloonCoin},
    {ObjId::Gd_Tower2,         2, 1, AbId::BalloonWood},
    {ObjId::Gd_Warehouse1,     2, 1, AbId::PerEnergy, AbId::LeaveBonus},
    {ObjId::Gd_RainTree1,      2, 1, AbId::PerEnergy},
    {ObjId::Gd_BrownTree1,     2, 1, AbId::PerCoin},
    {ObjId::Gd_Tree1,          2, 1, AbId::BalloonWood},
    {ObjId::Gd_Tree3,          2, 1, AbId::PerCoin},
    {ObjId::Gd_BigStone1,      2, 1, AbId::PerWood},
    {ObjId::Gd_Tree5,          2, 1, AbId::PerWood},
    {ObjId::Gd_MagicTree1,     3, 1, AbId::AnimalEnergy},
    {ObjId::Gd_SupperMarket1,  3, 2, AbId::PerEnergy},
    {ObjId::Gd_CastleRuins1,   3, 2, AbId::PerCoin},
    {ObjId::Gd_Building2,      3, 1, AbId::BalloonCoin},
    {ObjId::Gd_Helicopter1,    3, 1, AbId::PerCoin},
    {ObjId::Gd_Boat1,          3, 1, AbId::LeaveBonus},
    {ObjId::Gd_Building3,      3, 1, AbId::AnimalEnergy},
    {ObjId::Gd_Building4,      3, 1, AbId::AnimalEnergy},
    {ObjId::Gd_Church2,        3, 1, AbId::LeaveBonus},
    {ObjId::Gd_Boat2,          3, 1, AbId::LeaveBonus},
    {ObjId::Gd_Church1,        4, 1, AbId::PerWood},
    {ObjId::Gd_OilRefinery1,   4, 2, AbId::BalloonCoin},
    {ObjId::Gd_Plane1,         4, 2, AbId::PerEnergy, AbId::BalloonEnergy},
    {ObjId::Gd_RuinsBuilding1, 4, 1, AbId::BalloonWood},
    {ObjId::Gd_Ship1,          4, 2, AbId::BalloonEnergy},
    {ObjId::Gd_Mine1,          4, 1, AbId::BalloonWood},
    {ObjId::Gd_Graveyard1,     4, 2, AbId::BalloonEnergy},
    {ObjId::Gd_Tree2,          4, 1, AbId::BalloonWood},
    {ObjId::Gd_Mushroom1,      4, 1, AbId::BalloonCoin},
    {ObjId::Gd_Tomb1,          4, 1, AbId::PerCoin},
    {ObjId::Gd_Crystal1,       5, 1, AbId::AnimalMgm},
    {ObjId::Gd_Crystal2,       5, 1, AbId::AnimalMgm},
    {ObjId::Gd_Crystal3,       5, 1, AbId::AnimalMgm},
    {ObjId::Gd_Crystal4,       5, 1, AbId::AnimalMgm},
    {ObjId::Gd_MagicShrine1,   5, 1, AbId::BalloonEnergy},
    {ObjId::Gd_Crystal5,       5, 1, AbId::AnimalMgm},
    {ObjId::Gd_MagicShrine2,   5, 1, AbId::BalloonCoin},
    {ObjId::Gd_MagicShrine3,   5, 1, AbId::BalloonWood},
};
// clang-format on

constexpr std::array kDigWeightByRarity{0, 25, 25, 25, 15, 10};

}  // namespace

const std::vector<ObjBsGoods>& ObjDef::Goods() {
    static const auto goods = [] {
        std::vector<ObjBsGoods> list;
        for (const auto& [id, rarity, footprint, ability, pricedAs] : kGoods) {
            // Each of these goods is of the land type, so `CanPutSea()` is false for all of them.
            list.emplace_back(id, ObjBsGoods::GdTypes::Land, rarity, footprint,
                              GetGoodsAb(ability, rarity, footprint),
                              GetGoodsItemData(pricedAs, rarity, footprint));
        }
        return list;
    }();
    return goods;
}

// The weight belongs to each goods, not to its rarity as a whole. The 31 goods of rarity 1 to 3
// bring 775, the 10 of rarity 4 bring 150 and the 8 of rarity 5 bring 80, 1005 in all. One goods
// of rarity 5 thus has 10 in 1005, and adding a row thins the share of all the others.
const OrderedMap<ObjId, int>& ObjDef::GachaDic() {
    static const auto weights = [] {
        OrderedMap<ObjId, int> table;
        // The rarity is the index itself, and the 0 at the front of the array only fills the place
        // of rarity 0. `at` throws for a rarity above 5, so a new rarity needs a weight first.
        for (const ObjBs& goods : Goods()) table.emplace(goods.Id, kDigWeightByRarity.at(goods.Rare));
        return table;
    }();
    return weights;
}

}  // namespace qm
