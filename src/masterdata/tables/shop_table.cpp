/*
 * Builds the shop's fixed list of entries once and hands out a reference to it. Land and Tree
 * choose a tab and leave the rest to Object, which prices in coins and sets no limit, while
 * BagItem prices in crystals and lets each row set its own limit and island level.
 */
#include "masterdata/tables/shop_table.hpp"

namespace qm {
namespace {

/// Lands and trees all start at one price, which rises with every purchase.
Shop Object(ShopId id, Tab::Types tab, ObjId object) {
    // GetId is a plain int because it carries an ObjId here and an ItemId in BagItem. The number
    // alone does not tell which enum it came from, so Type must match it. C++ also requires these
    // designated initializers to follow the field order of Shop.
    return {.Id = id,
            .Type = tab,
            .GetId = static_cast<int>(object),
            .Cnt = 1,
            .MaxCnt = Shop::kNoLimit,
            .IsFixedNeedCnt = false,
            .UpVal = 1.1f,
            .NeedIlLv = 1,
            .NeedItems = {{ItemId::Mtl_Coin, 50}}};
}

Shop Land(ShopId id, ObjId land) {
    return Object(id, Tab::Types::ObjLd, land);
}

Shop Tree(ShopId id, ObjId tree) {
    return Object(id, Tab::Types::ObjTr, tree);
}

// The four numbers are all integers, so swapped arguments still compile. For the blue feather, 3,
// kNoLimit, 1, 100 means 3 feathers for 100 crystals from island level 1, with no limit on how
// many are held.
Shop BagItem(ShopId id, ItemId item, std::int64_t count, std::int64_t mostHeld, int islandLevel,
             std::int64_t crystals) {
    // The price stays at the given crystals: IsFixedNeedCnt is true and UpVal is 0, unlike in
    // Object.
    return {.Id = id,
            .Type = Tab::Types::Item,
            .GetId = static_cast<int>(item),
            .Cnt = count,
            .MaxCnt = mostHeld,
            .IsFixedNeedCnt = true,
            .UpVal = 0,
            .NeedIlLv = islandLevel,
            .NeedItems = {{ItemId::Mtl_Mgm, crystals}}};
}

}  // namespace

// The pairs are written out because the two ids need not share a name: ShopId::Ld_Glass sells
// ObjId::Ld_Grass0. The limit of 50 on quartz, scroll and saw agrees with their item descriptions,
// where 50 pieces at 5% give the stated maximum of 250%.
const std::vector<Shop>& ShopDef::ShopList() {
    // clang-format off
    static const std::vector<Shop> entries{
        Land(ShopId::Ld_Soil,    ObjId::Ld_Soil),
        Land(ShopId::Ld_Glass,   ObjId::Ld_Grass0),
        Land(ShopId::Ld_Stone,   ObjId::Ld_Stone),
        Land(ShopId::Ld_Snow,    ObjId::Ld_Snow),
        Land(ShopId::Ld_Lava,    ObjId::Ld_Lava),
        Land(ShopId::Ld_Stone2,  ObjId::Ld_Stone2),
        Land(ShopId::Ld_Brick,   ObjId::Ld_Brick),
        Land(ShopId::Ld_Ice,     ObjId::Ld_Ice),
        Land(ShopId::Ld_Water,   ObjId::Ld_Water),
        Land(ShopId::Ld_Grass2,  ObjId::Ld_Grass2),
        Land(ShopId::Ld_Water2,  ObjId::Ld_Water2),
        Land(ShopId::Ld_Sand,    ObjId::Ld_Sand),
        Land(ShopId::Ld_Wood,    ObjId::Ld_Wood),
        Land(ShopId::Ld_Wood2,   ObjId::Ld_Wood2),
        Tree(ShopId::Tr_Energy1, ObjId::Tr_Energy1),
        Tree(ShopId::Tr_Coin1,   ObjId::Tr_Coin1),
        Tree(ShopId::Tr_Wood1,   ObjId::Tr_Wood1),
        // Count, most held, island level, crystals.
        BagItem(ShopId::Sound_Test,        ItemId::Bag_SoundTest,     1, 1,              50, 2000),
        BagItem(ShopId::Bag_FeatherBlue,   ItemId::Bag_FeatherBlue,   3, Shop::kNoLimit,  1,  100),
        BagItem(ShopId::Bag_FeatherBrown,  ItemId::Bag_FeatherBrown,  3, Shop::kNoLimit,  1,  100),
        BagItem(ShopId::Bag_FeatherYellow, ItemId::Bag_FeatherYellow, 3, Shop::kNoLimit,  1,  100),
        BagItem(ShopId::Bag_Crystal,       ItemId::Bag_Crystal,       1, 50,              1,  100),
        BagItem(ShopId::Bag_Scroll,        ItemId::Bag_Scroll,        1, 50,              1,  100),
        BagItem(ShopId::Bag_Saw,           ItemId::Bag_Saw,           1, 50,              1,  100),
    };
    // clang-format on
    return entries;
}

}  // namespace qm
