#pragma once

#include "engine/core/math.hpp"

namespace qm {

/// Camera data for one direction of view: the base (b) placement, how the raised layout view differs (d)
/// from it, and how far the camera may pan in the base and the layout (l) view. P is position, Q angles.
struct CmrData {
    Vec3 bp, bq, dp, dq, bMin, bMax, lMin, lMax;
    bool isLayout = false;

    void SetIsLayoutMode(bool layout) { isLayout = layout; }

    [[nodiscard]] Vec3 P() const { return isLayout ? bp + dp : bp; }
    [[nodiscard]] Vec3 Q() const { return isLayout ? bq + dq : bq; }
    [[nodiscard]] Vec3 Min() const { return isLayout ? lMin : bMin; }
    [[nodiscard]] Vec3 Max() const { return isLayout ? lMax : bMax; }
    /// The way into the present view from the other one.
    [[nodiscard]] Vec3 Dp() const { return isLayout ? dp : -dp; }
    [[nodiscard]] Vec3 Dq() const { return isLayout ? dq : -dq; }
};

}  // namespace qm
