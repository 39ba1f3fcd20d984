#pragma once

#include <cstdint>
#include <string>

#include "engine/core/picture.hpp"
#include "masterdata/records/item.hpp"
#include "masterdata/records/shop.hpp"

namespace qm {

/// An object, an item or a dress, as the shop, the bag and the detail dialog present it.
struct Ware {
    Picture picture;
    std::string name;
    std::string description;
    /// How many are in the bag.
    std::int64_t held = 0;

    [[nodiscard]] static Ware Of(ObjId kind, int lv);
    [[nodiscard]] static Ware Of(const Item& item);
    /// What the entry sells.
    [[nodiscard]] static Ware Of(const Shop& entry);
};

}  // namespace qm
