#pragma once

#include <vector>

#include "masterdata/records/tab.hpp"

namespace qm {

/// The unplaced objects of one kind and level.
struct LayoutItem {
    qm::ObjId ObjId;
    int Lv;
    /// Instance ids, at least one.
    std::vector<int> Ids;

    /// All that the bag holds on a tab of objects, by kind and then by level.
    [[nodiscard]] static std::vector<LayoutItem> List(Tab::Types tab);
};

}  // namespace qm
