#pragma once

#include <vector>

#include "model/save/save_tables.hpp"

namespace qm {

/// Makes panels and objects agree. Afterwards a panel names only instances that exist, are of the right type
/// and stand nowhere else; every footprint lies on land and matches its anchor; and a tree or goods that lost
/// its place is in the bag. Returns the ids of the panels that changed.
[[nodiscard]] std::vector<int> RepairLinks(SaveTables& tables);

}  // namespace qm
