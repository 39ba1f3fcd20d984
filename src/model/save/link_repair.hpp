#pragma once

#include <vector>

#include "model/save/save_tables.hpp"

namespace qm {

/// What a repair changed, to be written back.
struct LinkRepairs {
    std::vector<int> panels;
    /// Also those that it made.
    std::vector<int> objects;
    /// Taken away: a second big tree.
    std::vector<int> dropped;
};

/// Makes panels and objects agree. Afterwards a panel names only instances that exist, are of the right type
/// and stand nowhere else; every footprint lies on level land and matches its anchor; the big tree stands on
/// the centre block, on new soil where its land was lost, and it alone; and an object placed on no panel is
/// in the bag. A footprint that agrees with the save keeps its panels before one that does not.
[[nodiscard]] LinkRepairs RepairLinks(SaveTables& tables);

}  // namespace qm
