#pragma once

#include <cstdint>

#include "foundation/calculation.hpp"
#include "masterdata/ids/item_id.hpp"

namespace qm {

/// One line of a price or a reward. The default line is "nothing".
struct ItemData {
    ItemId Id = ItemId::None;
    std::int64_t Cnt = 0;

    bool operator==(const ItemData&) const = default;
};

/// A reward line whose amount is drawn from a range.
struct ItemData2 {
    ItemId Id;
    Mm<std::int64_t> Cnt;
};

}  // namespace qm
