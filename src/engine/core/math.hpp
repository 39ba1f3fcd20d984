#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is left-handed: x right, y up, z forward. On the screen y points up.
namespace qm {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;
using Quat = glm::quat;

/// Euler angles are degrees, applied about z, then x, then y. Positive x pitches down.
[[nodiscard]] Quat FromEuler(Vec3 degrees);
[[nodiscard]] Vec3 ToEuler(Quat rotation);

/// Scales, then turns, then moves.
[[nodiscard]] Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

[[nodiscard]] inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) {
    return Vec3{matrix * Vec4{point, 1}};
}

struct Ray {
    Vec3 origin;
    Vec3 direction;

    [[nodiscard]] Vec3 At(float distance) const { return origin + direction * distance; }
};

/// An axis-aligned box in space; empty until a point is included.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    [[nodiscard]] Vec3 Centre() const { return (min + max) / 2.f; }
    [[nodiscard]] Vec3 Size() const { return max - min; }
};

/// An axis-aligned rectangle on a screen or canvas; `min` is its lower left corner.
struct Box {
    Vec2 min{0};
    Vec2 max{0};

    [[nodiscard]] Vec2 Centre() const { return (min + max) / 2.f; }
    [[nodiscard]] Vec2 Size() const { return max - min; }
    [[nodiscard]] Box Grown(float amount) const { return {min - amount, max + amount}; }
    [[nodiscard]] bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
};

}  // namespace qm
