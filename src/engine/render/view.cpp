/*
 * Works out what the drawing passes share about one look at a world: the floor's height, the
 * light, the looped time and where sprites fall on the screen. The View takes its values once,
 * when made, and FloorAt, Axis and PlaceSprites derive the rest from its matrix.
 */
#include "engine/render/view.hpp"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_access.hpp>

#include "engine/render/mesh.hpp"
#include "engine/scene/world.hpp"

namespace qm {
namespace {

/// The shaders' waves all fit a whole number of times into this.
constexpr double kTimeLoopSeconds = 400 * 3.141592653589793;

/// Strong light saturates gently, as on film, instead of washing the colours out.
float Soften(float light) {
    // No light stays 0, a light of 1 gives about 0.47, and the result never exceeds 0.75.
    return 0.75f * (1 - std::exp(-light));
}

}  // namespace

// The floor's height depends on `water`, so `water` must stay declared before `floor`. The
// remainder is taken as a double, before precision is lost. One loop is 200 turns of the sea
// shader, so its rate of 0.3 makes 60 whole waves.
View::View(World& seen, const Mat4& toClip, glm::ivec2 pixels, float lowest)
    : world{seen},
      viewProjection{toClip},
      size{pixels},
      water{world.Live<Water>().First()},
      floor{water ? water->Owner().Position().y : lowest},
      time{static_cast<float>(std::fmod(world.Time(), kTimeLoopSeconds))} {
    if (const Sky* live = world.Live<Sky>().First()) sky = *live;
    if (const Light* light = world.Live<Light>().First()) {
        const Color raw = light->color.Shaded(light->intensity);
        sunlight = {Soften(raw.r), Soften(raw.g), Soften(raw.b)};
        // A light shines along its own +z, so the way to the sun is the opposite.
        toSun = light->Owner().Rotation() * Vec3{0, 0, -1};
    }
}

Vec3 View::FloorAt(Vec2 point) const {
    const Mat4 toWorld = glm::inverse(viewProjection);
    const auto atDepth = [&](float depth) {
        const Vec4 position = toWorld * Vec4{point, depth, 1};
        return Vec3{position} / position.w;
    };
    const Vec3 near = atDepth(-1);
    const Vec3 far = atDepth(1);
    // With the near point at height 10, the far one at -30 and the floor at 0, the share is 0.25.
    // The line of sight must not be level, or this divides by zero.
    return glm::mix(near, far, (near.y - floor) / (near.y - far.y));
}

Vec3 View::Axis(int axis) const {
    return glm::normalize(Vec3{glm::row(viewProjection, axis)});
}

std::vector<PlacedSprite> PlaceSprites(const View& view) {
    const Vec2 screen{view.size};
    // The second row's length is the clip height of one unit. If it is 1.5 on a screen 800 high,
    // that makes 600 pixels, and a sprite 2 high at w = 10 is 120 pixels tall.
    const float pixelsPerUnit = glm::length(Vec3{glm::row(view.viewProjection, 1)}) * screen.y / 2;

    std::vector<PlacedSprite> placed;
    for (const Sprite& sprite : view.world.Live<Sprite>()) {
        const Vec4 clip = view.viewProjection * Vec4{sprite.Foot(), 1};
        const Vec2 foot = (Vec2{clip} / clip.w + 1.f) / 2.f * screen;
        const float side = sprite.Height() * pixelsPerUnit / clip.w;
        // A negative w, behind the eye, makes the side negative and fails here too. The margin
        // keeps sprites whose foot is just off the screen.
        if (sprite.tint.a <= 0 || side < 1 || !Box{Vec2{0}, screen}.Grown(side).Contains(foot)) continue;
        placed.push_back(
            {sprite.picture, {foot - Vec2{side / 2, 0}, foot + Vec2{side / 2, side}}, sprite.tint, clip.z});
    }
    // Being stable, the sort keeps sprites of equal depth in the world's order, so they don't swap
    // from frame to frame.
    std::ranges::stable_sort(placed, std::greater{}, &PlacedSprite::depth);
    return placed;
}

}  // namespace qm
