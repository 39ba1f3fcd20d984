/*
 * Holds one mutable table of items and three fixed tables of draw weights. The item records live
 * in a singleton and carry the counts, so a count changed through `Items()` is seen by later
 * callers in the same run. The weights are constant, so they are plain function statics, built on
 * first use.
 */
#include "masterdata/tables/item_table.hpp"

#include "foundation/singleton.hpp"
#include "masterdata/tables/keyed_by_id.hpp"

namespace qm {
namespace {

// `KeyedById` copies the rows in the order written, so moving a row moves the item in the table.
// The rows leave out `Cnt`, which takes its default, 0.
struct ItemsOfTheRun : Singleton<ItemsOfTheRun> {
    using enum Item::Types;

    // clang-format off
    OrderedMap<ItemId, Item> items = KeyedById<Item>({
        // Kind, most counted, usable from the bag.
        {ItemId::Mtl_Energy,         Mtl, Item::kNoLimit, false},
        {ItemId::Mtl_Coin,           Mtl, Item::kNoLimit, false},
        {ItemId::Mtl_Wood,           Mtl, Item::kNoLimit, false},
        {ItemId::Mtl_Stone,          Mtl, Item::kNoLimit, false},
        {ItemId::Mtl_Iron,           Mtl, Item::kNoLimit, false},
        {ItemId::Mtl_Mgm,            Mtl, Item::kNoLimit, false},
        {ItemId::Bag_ItemPouch,      Bag, Item::kNoLimit, true},
        {ItemId::Bag_Pickel,         Bag, Item::kNoLimit, true},
        {ItemId::Bag_PickelSilver,   Bag, Item::kNoLimit, true},
        {ItemId::Bag_PickelGold,     Bag, Item::kNoLimit, true},
        {ItemId::Bag_PickelPlatinum, Bag, Item::kNoLimit, true},
        {ItemId::Bag_PickelAncient,  Bag, Item::kNoLimit, true},
        {ItemId::Bag_FeatherBrown,   Bag, Item::kNoLimit, true},
        {ItemId::Bag_FeatherBlue,    Bag, Item::kNoLimit, true},
        {ItemId::Bag_FeatherYellow,  Bag, Item::kNoLimit, true},
        {ItemId::Bag_Crystal,        Bag, 50,             false},
        {ItemId::Bag_Saw,            Bag, 50,             false},
        {ItemId::Bag_Scroll,         Bag, 50,             false},
        {ItemId::Bag_Ribbon,         Bag, 10,             false},
        {ItemId::Bag_SoundTest,      Bag, 1,              true},
    });
    // clang-format on
};

}  // namespace

OrderedMap<ItemId, Item>& ItemDef::Items() {
    return ItemsOfTheRun::Ins().items;
}

// clang-format off
const OrderedMap<ItemId, int>& ItemDef::PouchItem() {
    // The sum is 25 + 25 + 25 + 4 = 79, not 100, so a ribbon's share is 4 in 79, about 5%.
    static const OrderedMap<ItemId, int> weights{
        {ItemId::Bag_FeatherBrown,  25},
        {ItemId::Bag_FeatherBlue,   25},
        {ItemId::Bag_FeatherYellow, 25},
        {ItemId::Bag_Ribbon,         4},
    };
    return weights;
}

const OrderedMap<ItemId, int>& ItemDef::PouchPickel() {
    // These add up to 100. The ancient pickaxe is listed with weight 0 and adds nothing to the
    // sum.
    static const OrderedMap<ItemId, int> weights{
        {ItemId::Bag_Pickel,         45},
        {ItemId::Bag_PickelSilver,   35},
        {ItemId::Bag_PickelGold,     15},
        {ItemId::Bag_PickelPlatinum,  5},
        {ItemId::Bag_PickelAncient,   0},
    };
    return weights;
}

const OrderedMap<ItemId, int>& ItemDef::OtherIslandItem() {
    // 39 + 3 × 12 + 25 = 100, so each weight reads as a percentage.
    static const OrderedMap<ItemId, int> weights{
        {ItemId::Bag_Pickel,        39},
        {ItemId::Bag_FeatherBrown,  12},
        {ItemId::Bag_FeatherBlue,   12},
        {ItemId::Bag_FeatherYellow, 12},
        {ItemId::Bag_ItemPouch,     25},
    };
    return weights;
}
// clang-format on

}  // namespace qm
