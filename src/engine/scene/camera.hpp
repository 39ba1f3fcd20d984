#pragma once

#include "engine/core/data_tree.hpp"
#include "engine/scene/input.hpp"

namespace qm {

/// A perspective view along its node's z axis. The first live camera of a world is the one drawn.
/// Taps that no canvas takes go through it to the nearest collider.
class Camera : public PointerSurface {
public:
    static constexpr float kNear = 10;
    static constexpr float kFar = 300;

    Camera() = default;
    explicit Camera(const DataTree& settings);

    float fieldOfView = 60;  ///< Vertical, in degrees.
    Vec2 shift{0};  ///< The middle of the view lies this far right of and above the axis, one unit ahead.

    [[nodiscard]] Mat4 ViewProjection() const;
    [[nodiscard]] Vec2 WorldToScreen(Vec3 point) const;
    [[nodiscard]] Ray ScreenRay(Vec2 screenPoint) const;
    [[nodiscard]] Node Pick(Vec2 screenPoint) override;
};

/// A box in its node's space that takes taps.
struct Collider : Component {
    explicit Collider(const DataTree& settings);

    Vec3 centre;
    Vec3 size;
    float floor;   ///< Nothing below this height of the world is hit: it is under water.
    int priority;  ///< A higher one wins over a nearer collider: it is drawn on top.

    /// How far along the ray it is entered, if at all.
    [[nodiscard]] std::optional<float> Hit(const Ray& ray) const;
};

}  // namespace qm
