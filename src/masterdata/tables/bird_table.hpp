#pragma once

#include "engine/core/color.hpp"
#include "masterdata/ids/bird_types.hpp"

namespace qm {

/// The definitions (Def) of the birds: the tint that tells each kind apart.
struct BirdDef {
    static Color GetColor(BirdTypes bt);
};

}  // namespace qm
