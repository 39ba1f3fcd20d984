#pragma once

#include <vector>

#include "engine/core/picture.hpp"
#include "engine/render/environment.hpp"

namespace qm {

/// One look at a world: what every pass of the drawing needs to know.
struct View {
    /// `lowest` counts only where there is no water.
    View(World& seen, const Mat4& toClip, glm::ivec2 pixels,
         float lowest = std::numeric_limits<float>::lowest());

    World& world;
    Mat4 viewProjection;
    glm::ivec2 size;
    const Water* water;
    float floor;  ///< Geometry is cut off at this height.
    float time;   ///< Starts over now and then, before a float would grow coarse.
    Sky sky;
    Color sunlight{0, 0, 0};
    Vec3 toSun{0, 1, 0};

    /// Where the floor shows at a point of the view, whose edges are at -1 and 1.
    [[nodiscard]] Vec3 FloorAt(Vec2 point) const;
    /// The world's direction that is to the right (0) or upwards (1) in the view.
    [[nodiscard]] Vec3 Axis(int axis) const;
};

/// A sprite as it lies on the screen.
struct PlacedSprite {
    Picture picture;
    Box box;
    Color tint;
    float depth;
};

/// The sprites in view, the furthest first.
[[nodiscard]] std::vector<PlacedSprite> PlaceSprites(const View& view);

}  // namespace qm
