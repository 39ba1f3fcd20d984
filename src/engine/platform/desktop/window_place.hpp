#pragma once

#include "engine/core/math.hpp"

namespace qm {

/// A rectangle of the desktop, in its points, counted from the top left.
struct DesktopArea {
    glm::ivec2 corner{0};
    glm::ivec2 size{0};

    bool operator==(const DesktopArea&) const = default;
};

/// What the window manager draws around a window: its left and top edges, and its right and bottom ones.
struct WindowFrame {
    glm::ivec2 before{0};
    glm::ivec2 after{0};
};

/// Where the inside of a new window opens: at the largest size of the layout's own shape, 16:9, that fits
/// with its frame in the part of the display that the desktop's panels leave free, and no larger than
/// `largest`; centred in that part. A display too small for `smallest` still gets that much.
[[nodiscard]] DesktopArea OpeningPlace(const DesktopArea& usable, const WindowFrame& frame,
                                       glm::ivec2 largest, glm::ivec2 smallest);

}  // namespace qm
