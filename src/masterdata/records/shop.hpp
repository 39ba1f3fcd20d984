#pragma once

#include <cstdint>
#include <vector>

#include "masterdata/ids/shop_id.hpp"
#include "masterdata/records/item_data.hpp"
#include "masterdata/records/tab.hpp"

namespace qm {

/// One entry of the shop.
struct Shop {
    static constexpr std::int64_t kNoLimit = 0;

    ShopId Id;
    Tab::Types Type;
    /// What a purchase grants: an `ObjId`, an `ItemId` or a `DressId`, by `Type`.
    int GetId;
    /// How many a purchase grants.
    std::int64_t Cnt;
    /// It is sold while the player holds fewer than this, or `kNoLimit`.
    std::int64_t MaxCnt;
    bool IsFixedNeedCnt;
    /// The factor by which a price that is not fixed grows with each purchase.
    float UpVal;
    int NeedIlLv;
    /// The price of the first purchase.
    std::vector<ItemData> NeedItems;
};

}  // namespace qm
