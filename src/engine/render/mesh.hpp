#pragma once

#include <memory>

#include "engine/core/color.hpp"
#include "engine/core/data_tree.hpp"
#include "engine/core/picture.hpp"
#include "engine/scene/component.hpp"

namespace qm {

class Assets;
struct Geometry;

/// Flat-shaded shapes, merged into one geometry that all copies of a template share and are drawn from
/// in one call. Its settings are a list of parts, or a map with that list under `parts`.
struct Mesh : Component {
    Mesh(const DataTree& settings, Assets& assets);

    std::shared_ptr<const Geometry> geometry;
    Color tint;
};

/// A soft patch of shade on the ground under its node.
struct Shadow : Component {
    explicit Shadow(const DataTree& settings);

    Vec2 size;  ///< Along x and z.
    float strength;
};

/// A picture that stands on its node, faces the viewer and is drawn over the whole 3D scene, unlit.
class Sprite : public Component {
public:
    Sprite(const DataTree& settings, Assets& assets);

    Picture picture;
    Color tint;

    /// The middle of its lower edge just now; it bobs.
    [[nodiscard]] Vec3 Foot() const;
    /// Its height in the world just now; a bobbing sprite pops up when it is shown.
    [[nodiscard]] float Height() const;

private:
    void OnEnable() override;

    float height_;
    float bob_;
    double shownAt_ = 0;
};

}  // namespace qm
