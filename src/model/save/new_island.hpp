#pragma once

#include <vector>

#include "foundation/ordered_map.hpp"
#include "model/records/object.hpp"
#include "model/records/panel.hpp"

namespace qm {

/// A new game: the big tree on a block of soil, and one soil and an energy tree in the bag.

inline constexpr int kBigTreeInstance = 0;

void LayNewIsland(std::vector<Pnl>& panels);
[[nodiscard]] OrderedMap<int, Obj> NewIslandObjects();
/// The panels that the big tree covers, in the order they are stored.
[[nodiscard]] std::vector<int> BigTreeGroup();

}  // namespace qm
