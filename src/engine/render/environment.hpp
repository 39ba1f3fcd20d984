#pragma once

#include "engine/core/color.hpp"
#include "engine/core/data_tree.hpp"
#include "engine/scene/component.hpp"

/// Components that set the scene as a whole. Of Sky, Light, Bloom and Water the first live one counts.
namespace qm {

class Assets;

/// The light that comes from everywhere, and the colours it gives the water.
struct Sky : Component {
    Sky() = default;
    Sky(const DataTree& settings, Assets& assets);

    Color lit;                       ///< On faces turned to the brightest part of the sky.
    Color shade{0.6f, 0.6f, 0.65f};  ///< On faces turned away from it.
    Color water;                     ///< Open water near the viewer.
    Color haze;                      ///< Open water in the distance.
    Color shallows;
    Color foam;
    float glow = 0;  ///< How strongly glowing paint shows, from 0 to 1.
};

/// Sunlight along its node's z axis.
struct Light : Component {
    Light() = default;
    Light(const DataTree& settings, Assets& assets);

    Color color;
    float intensity = 0;
};

/// Lays a blurred copy of all that is brighter than the threshold over the scene.
struct Bloom : Component {
    float intensity = 0;
    float threshold = 0;
    float blurSize = 0.5f;
    int blurIterations = 1;
};

/// An endless sea at its node's height. Whatever reaches below it is cut off there.
struct Water : Component {};

/// A square of one unit about its node, around which the water pales and foams.
struct Shore : Component {};

/// Weather that fills the view wherever the camera goes.
struct Particles : Component {
    enum class Kind { Streak, Ring, Flake };

    Particles(const DataTree& settings, Assets& assets);

    Kind kind;
    int count;
    Color color;
    float size;
    float seconds;  ///< From a particle's birth to its end.
};

/// Makes the template it is on a picture: its models as seen from `turn`, without perspective.
struct Still : Component {
    explicit Still(const DataTree& settings);

    Vec3 angles;
    float floor;   ///< What reaches below this height is cut off there.
    Vec3 centre;   ///< With `frame`: the point in the middle of the picture.
    Vec2 frame;    ///< The width and height shown; without it, a square that fits the models.
    float corner;  ///< The radius of the picture's corners, as a fraction of its height.
};

void RegisterRenderComponents(Assets& assets);

}  // namespace qm
