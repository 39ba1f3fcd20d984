#pragma once

#include "engine/core/named_enum.hpp"

namespace qm {

// clang-format off
/// The shop's entries. Saves store the names, so Ld_Glass, which sells grass, keeps its spelling.
QM_NAMED_ENUM(ShopId,
    Ld_Soil, Ld_Glass, Ld_Stone, Ld_Snow, Ld_Lava, Ld_Stone2, Ld_Brick,
    Ld_Ice, Ld_Water, Ld_Grass2, Ld_Water2, Ld_Sand, Ld_Wood, Ld_Wood2,
    Tr_Energy1, Tr_Coin1, Tr_Wood1,
    Sound_Test,
    Bag_FeatherBlue, Bag_FeatherBrown, Bag_FeatherYellow,
    Bag_Crystal, Bag_Scroll, Bag_Saw,
    Bag_ItemPouch, Bag_ItemPouch5, Bag_ItemPouch10,
    Drs_Tr_BigTree_Dead);
// clang-format on

}  // namespace qm
