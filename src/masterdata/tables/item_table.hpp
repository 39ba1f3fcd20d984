#pragma once

#include "foundation/ordered_map.hpp"
#include "masterdata/records/item.hpp"

namespace qm {

/// The definitions (Def) of every item, and the weights with which items are drawn.
struct ItemDef {
    // A pouch holds an item or a pickaxe, in this proportion.
    static constexpr int ItemRate = 7;
    static constexpr int PickelRate = 3;

    /// In the order the bag lists them. The records carry the live counts, so each run has its own, all 0
    /// at first; change one through `Items().at(id)`.
    static OrderedMap<ItemId, Item>& Items();

    static const OrderedMap<ItemId, int>& PouchItem();
    static const OrderedMap<ItemId, int>& PouchPickel();
    /// The gift of another island's big tree.
    static const OrderedMap<ItemId, int>& OtherIslandItem();
};

}  // namespace qm
