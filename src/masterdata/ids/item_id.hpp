#pragma once

#include "engine/core/named_enum.hpp"

namespace qm {

// clang-format off
/// The materials (Mtl; Mgm is the crystal currency) and the bag items. Saves store the names.
QM_NAMED_ENUM(ItemId,
    None = 0,
    Mtl_Energy = 1,
    Mtl_Coin = 2,
    Mtl_Wood = 3,
    Mtl_Stone = 4,
    Mtl_Iron = 5,
    Mtl_Mgm = 6,
    Bag_ItemPouch = 100,
    Bag_Pickel = 200,
    Bag_PickelSilver = 201,
    Bag_PickelGold = 202,
    Bag_PickelPlatinum = 203,
    Bag_PickelAncient = 204,
    Bag_FeatherBrown = 300,
    Bag_FeatherYellow = 301,
    Bag_FeatherBlue = 302,
    Bag_Crystal = 400,
    Bag_Ribbon = 500,
    Bag_Saw = 600,
    Bag_Scroll = 700,
    Bag_SoundTest = 800);
// clang-format on

}  // namespace qm
