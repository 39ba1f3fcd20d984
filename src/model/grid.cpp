/*
 * Works out by arithmetic on panel ids which panels a square footprint or a 3 × 3 block takes up.
 */
#include "model/grid.hpp"

#include "masterdata/def.hpp"

namespace qm::Grid {
namespace {

constexpr int kLargestFootprint = 4;

static_assert(kPanelCount == Def::PNL_MAX_CNT);

}  // namespace

bool Fits(int anchor, int side) {
    if (side < 0 || side > kLargestFootprint) return false;
    // Anchor 27 lies in column 27, so a side of 2 reaches 29 and fits, while a side of 3 does not.
    return anchor / kSide + side <= kSide && anchor % kSide + side <= kSide;
}

std::vector<int> Covered(int anchor, int side) {
    std::vector<int> ids;
    // Each ring goes down its right column and then along its bottom row.
    for (int ring = 1; ring < side; ++ring) {
        // Stops short of the corner, which the column loop adds, so no id comes twice: side 2
        // gives anchor + 1, + 29 and + 30.
        for (int row = 0; row < ring; ++row) ids.push_back(anchor + row * kSide + ring);
        for (int column = 0; column <= ring; ++column) ids.push_back(anchor + ring * kSide + column);
    }
    return ids;
}

std::vector<int> Neighbourhood(int pnlId) {
    std::vector<int> ids;
    for (const int middle : {pnlId - kSide, pnlId, pnlId + kSide}) {
        for (const int id : {middle - 1, middle, middle + 1}) {
            // Panel 0 keeps 0, 1, 28, 29 and 30, where 28 is the wrapped one at the far end of its
            // own row.
            if (Contains(id)) ids.push_back(id);
        }
    }
    return ids;
}

}  // namespace qm::Grid
