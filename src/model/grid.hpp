#pragma once

#include <array>
#include <vector>

/// The geometry of the island. A panel's id is row × side + column, and a footprint reaches right and down
/// from its anchor.
namespace qm::Grid {

inline constexpr int kSide = 29;
inline constexpr int kPanelCount = kSide * kSide;
inline constexpr int kLowestHeight = -1;
inline constexpr int kHighestHeight = 10;

/// The block on which the big tree stands, its anchor first.
inline constexpr std::array kCentreBlock{390, 391, 392, 419, 420, 421, 448, 449, 450};
inline constexpr int kBigTreeAnchor = kCentreBlock.front();

[[nodiscard]] constexpr bool Contains(int pnlId) {
    return pnlId >= 0 && pnlId < kPanelCount;
}

/// Whether a footprint of this side stays on the grid.
[[nodiscard]] bool Fits(int anchor, int side);
/// The panels of a footprint other than its anchor, ring by ring. Only meaningful where it fits.
[[nodiscard]] std::vector<int> Covered(int anchor, int side);
/// The 3 × 3 block around a panel. At the left and right edges it wraps to the opposite one.
[[nodiscard]] std::vector<int> Neighbourhood(int pnlId);

}  // namespace qm::Grid
