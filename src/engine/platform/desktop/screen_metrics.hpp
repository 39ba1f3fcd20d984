#pragma once

#include "engine/core/math.hpp"

namespace qm {

/// A window's size twice over: in the desktop's points, counted from the top, and in the game's pixels,
/// counted from the bottom. They differ in scale on a dense monitor.
struct ScreenMetrics {
    Vec2 points{1};
    Vec2 pixels{1};

    [[nodiscard]] Vec2 ToPixels(Vec2 point) const {
        return Vec2{point.x, points.y - point.y} * pixels / points;
    }
    [[nodiscard]] Vec2 ToPoints(Vec2 pixel) const {
        return Vec2{pixel.x, pixels.y - pixel.y} * points / pixels;
    }
};

}  // namespace qm
