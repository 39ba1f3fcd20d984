#pragma once

#include <vector>

#include "masterdata/records/shop.hpp"

namespace qm {

/// The definitions (Def) of everything the shop sells, in the order it is shown.
struct ShopDef {
    static const std::vector<Shop>& ShopList();
};

}  // namespace qm
