/*
 * Builds rotations and transforms from their parts, and takes a rotation apart again into angles.
 */
#include "engine/core/math.hpp"

#include <algorithm>
#include <cmath>

namespace qm {

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Vec3{0, 1, 0}) * glm::angleAxis(radians.x, Vec3{1, 0, 0}) *
           glm::angleAxis(radians.z, Vec3{0, 0, 1});
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 forward = axes[2];
    // Rounding can push the sine just past 1, where asin gives NaN.
    const float pitch = std::asin(std::clamp(-forward.y, -1.f, 1.f));

    // Looking straight up or down, yaw and roll are the same turn.
    constexpr float kVertical = 0.999999f;
    // Roll is reported as 0 and yaw carries both: pitch 90, yaw 30, roll 20 comes back as 90, 10,
    // 0.
    if (std::abs(forward.y) > kVertical)
        return glm::degrees(Vec3{pitch, std::atan2(-axes[0].z, axes[0].x), 0});
    return glm::degrees(Vec3{pitch, std::atan2(forward.x, forward.z), std::atan2(axes[0].y, axes[1].y)});
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    Mat4 matrix = glm::mat4_cast(rotation);
    // Scaling the columns, not the rows, stretches along the object's own axes before the turn.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
    matrix[3] = Vec4{position, 1};
    return matrix;
}

}  // namespace qm
