#include "engine/platform/desktop/window_place.hpp"

#include <algorithm>

namespace qm {
namespace {

constexpr int kWide = 16;
constexpr int kHigh = 9;

}  // namespace

DesktopArea OpeningPlace(const DesktopArea& usable, const WindowFrame& frame, glm::ivec2 largest,
                         glm::ivec2 smallest) {
    const glm::ivec2 room = usable.size - frame.before - frame.after;
    // In whole steps of the shape, so that it is exact.
    const int steps = std::min({room.x / kWide, room.y / kHigh, largest.x / kWide, largest.y / kHigh});
    const int width = std::max(steps * kWide, smallest.x);
    const glm::ivec2 size{width, std::max(width * kHigh / kWide, smallest.y)};
    return {usable.corner + frame.before + (room - size) / 2, size};
}

}  // namespace qm
