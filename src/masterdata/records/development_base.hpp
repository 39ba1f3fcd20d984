#pragma once

#include <cstdint>
#include <vector>

#include "masterdata/ids/dvlp_id.hpp"
#include "masterdata/records/item_data.hpp"

namespace qm {

/// The base (Bs) of a timed development (Dvlp): the price, the seconds and the island level that each of
/// its levels needs.
struct DvlpBs {
    DvlpId Id;
    std::vector<std::vector<ItemData>> NeedItems;
    std::vector<std::int64_t> NeedTimes;
    std::vector<int> NeedIlLvs;

    /// The island level from which it is listed: one before it can first be started.
    [[nodiscard]] int ViewDvlpLv() const { return NeedIlLvs.at(1) - 1; }
};

}  // namespace qm
