#pragma once

#include <vector>

#include "engine/widgets/rect.hpp"
#include "engine/widgets/widget.hpp"

namespace qm {

/// A shown node with its live widgets and the box that the layout gave it.
struct LayoutBox {
    Node node;
    const Rect* rect;
    const Layout* layout;
    std::vector<const Widget*> widgets;
    std::vector<LayoutBox> children;
    Vec2 start{0};  ///< From the root's top left corner, rightwards and downwards.
    Vec2 size{0};
};

/// Lays out all that is shown below `root`: every width first, so that heights can follow them.
[[nodiscard]] LayoutBox LayOut(const Node& root, Vec2 size);

}  // namespace qm
