#pragma once

#include "engine/core/math.hpp"

namespace qm {
class GlDisplay;
}

namespace qm::bench {

/// The least that drawing a frame of `triangles` can take: one instanced call of small tiles that face the
/// viewer, laid over the island's ground as the view sees it, with a trivial shader, into a multisampled
/// target of the window's size like the game's, resolved to the window and shown. Median milliseconds.
[[nodiscard]] double MeasureFloorMilliseconds(GlDisplay& display, const Mat4& viewProjection, int triangles);

}  // namespace qm::bench
