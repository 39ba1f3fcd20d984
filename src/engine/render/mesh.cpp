/*
 * Turns a node's settings into what the renderer draws. Meshes with equal settings fingerprints
 * get one shared geometry, while tint stays with each mesh. A sprite's motion is computed on
 * demand from the world's time since it was last enabled.
 */
#include "engine/render/mesh.hpp"

#include <cmath>
#include <unordered_map>

#include "engine/render/geometry.hpp"
#include "engine/scene/assets.hpp"
#include "engine/scene/world.hpp"

namespace qm {
namespace {

/// Meshes that are written alike share one geometry, and so one draw call.
struct GeometryCache {
    std::unordered_map<std::size_t, std::shared_ptr<const Geometry>> byFingerprint;

    // A hit builds nothing, so the settings are marked as read by hand. The palette is not part of
    // the key: the first one given decides. If building throws, the entry stays null and the next
    // call tries again.
    std::shared_ptr<const Geometry> Get(const DataTree& settings, const Palette& palette) {
        auto& geometry = byFingerprint[settings.Fingerprint()];
        if (geometry) {
            settings.MarkAllRead();
        } else {
            geometry = std::make_shared<Geometry>(BuildGeometry(settings, palette));
        }
        return geometry;
    }
};

}  // namespace

// Settings that are a bare list have no keys, so the tint falls back to the default.
Mesh::Mesh(const DataTree& settings, Assets& assets)
    : geometry{assets.Shared<GeometryCache>().Get(settings, assets.Colors())},
      tint{settings.IsMap() ? assets.Colors().Get(settings, "tint") : Color{}} {}

Shadow::Shadow(const DataTree& settings)
    : size{settings["size"].As<Vec2>()}, strength{settings.Get("strength", 0.45f)} {}

Sprite::Sprite(const DataTree& settings, Assets& assets)
    : picture{settings["picture"].As<std::string>()},
      tint{assets.Colors().Get(settings, "tint")},
      height_{settings["height"].As<float>()},
      bob_{settings.Get("bob", 0.f)} {}

void Sprite::OnEnable() {
    shownAt_ = GetWorld().Time();
}

Vec3 Sprite::Foot() const {
    constexpr double kRadiansPerSecond = 2.2;
    // Starts at zero and swings by `bob_` both up and down.
    const auto lift = static_cast<float>(std::sin((GetWorld().Time() - shownAt_) * kRadiansPerSecond));
    return Owner().Position() + Vec3{0, bob_ * lift, 0};
}

float Sprite::Height() const {
    constexpr double kPopSeconds = 0.35;
    constexpr float kOvershoot = 1.7f;
    const double age = GetWorld().Time() - shownAt_;
    if (bob_ == 0 || age >= kPopSeconds) return height_;
    const auto left = static_cast<float>(1 - age / kPopSeconds);
    // Grows from nothing and overshoots before settling: factor 0 at age 0, 1.0875 at 0.175 s, 1
    // at 0.35 s.
    return height_ * (1 + left * left * (kOvershoot - (kOvershoot + 1) * left));
}

}  // namespace qm
