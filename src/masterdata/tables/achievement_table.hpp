#pragma once

#include "foundation/ordered_map.hpp"
#include "masterdata/records/achievement.hpp"

namespace qm {

/// The definitions (Def) of the achievements (Acv), in the order they are listed.
struct AcvDef {
    // The number of levels: of most achievements, and of the book's.
    static constexpr int MAX_LV = 10;
    static constexpr int MAX_GOODS = 14;

    static const OrderedMap<AcvId, Acv>& Acvs();
};

}  // namespace qm
