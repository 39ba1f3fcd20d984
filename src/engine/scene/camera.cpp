/*
 * Projects world points to screen pixels and casts screen points back into the world to find the
 * collider under a tap. Pick turns the point into a ray and tests it against each live collider's
 * box. Projection and ray must agree on field of view and shift, so a change to one needs its
 * counterpart in the other.
 */
#include "engine/scene/camera.hpp"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/scene/world.hpp"

namespace qm {

Camera::Camera(const DataTree& settings)
    : fieldOfView{settings["fov"].As<float>()}, shift{settings.Get("shift", Vec2{0})} {}

Mat4 Camera::ViewProjection() const {
    const Vec2 screen = GetWorld().ScreenSize();
    Mat4 lens{1};
    // Slides a point sideways by its depth times the shift: with a shift of 0.5, a view point at x
    // 1 and depth 2 moves to x 0, the middle.
    lens[2] = Vec4{-shift, 1, 0};
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), screen.x / screen.y, kNear, kFar) * lens *
           glm::inverse(Owner().WorldMatrix());
}

Vec2 Camera::WorldToScreen(Vec3 point) const {
    const Vec4 clip = ViewProjection() * Vec4{point, 1};
    return (Vec2{clip} / clip.w + 1.f) / 2.f * GetWorld().ScreenSize();
}

Ray Camera::ScreenRay(Vec2 screenPoint) const {
    const Vec2 screen = GetWorld().ScreenSize();
    // Both axes divide by the height because the field of view is vertical.
    const Vec2 slope = (2.f * screenPoint - screen) / screen.y * std::tan(glm::radians(fieldOfView) / 2);
    return {Owner().Position(), Owner().Rotation() * glm::normalize(Vec3{slope + shift, 1})};
}

Node Camera::Pick(Vec2 screenPoint) {
    const Ray ray = ScreenRay(screenPoint);
    const Collider* best = nullptr;
    float bestDistance = 0;
    for (const Collider& collider : GetWorld().Live<Collider>()) {
        const auto distance = collider.Hit(ray);
        if (!distance) continue;
        // Priority is compared first: priority 1 at distance 50 gives (-1, 50), which beats (0,
        // 10). A full tie keeps the earlier collider.
        if (!best || std::pair{-collider.priority, *distance} < std::pair{-best->priority, bestDistance}) {
            best = &collider;
            bestDistance = *distance;
        }
    }
    return best ? best->Owner() : Node{};
}

Collider::Collider(const DataTree& settings)
    : centre{settings.Get("centre", Vec3{0})},
      size{settings["size"].As<Vec3>()},
      floor{settings.Get("floor", std::numeric_limits<float>::lowest())},
      priority{settings.Get("priority", 0)} {}

std::optional<float> Collider::Hit(const Ray& ray) const {
    const Mat4& matrix = Owner().WorldMatrix();
    const glm::mat3 toLocal = glm::inverse(glm::mat3{matrix});
    const Vec3 origin = toLocal * (ray.origin - Vec3{matrix[3]}) - centre;
    // Not normalised again, so that distances stay in the world ray's units even on a scaled node.
    const Vec3 direction = toLocal * ray.direction;

    const Vec3 toLow = (-size / 2.f - origin) / direction;
    const Vec3 toHigh = (size / 2.f - origin) / direction;
    const Vec3 entries = glm::min(toLow, toHigh);
    const Vec3 exits = glm::max(toLow, toHigh);
    const float entry = std::max({entries.x, entries.y, entries.z});
    const float exit = std::min({exits.x, exits.y, exits.z});
    // A ray that starts inside the box has a negative entry and counts as a miss.
    if (entry >= 0 && entry <= exit && ray.At(entry).y >= floor) return entry;
    return std::nullopt;
}

}  // namespace qm
