#pragma once

#include <array>
#include <limits>
#include <optional>

#include "engine/core/data_tree.hpp"
#include "engine/scene/component.hpp"

namespace qm {

/// Room kept free around or inside a box.
struct Insets {
    Vec2 before{0};  ///< Left and top.
    Vec2 after{0};   ///< Right and bottom.

    /// From one number, [horizontal, vertical] or [left, top, right, bottom].
    [[nodiscard]] static Insets Read(const DataTree& settings, std::string_view key);

    [[nodiscard]] Vec2 Total() const { return before + after; }
    [[nodiscard]] Box Inside(const Box& box) const {
        return {box.min + Vec2{before.x, after.y}, box.max - Vec2{after.x, before.y}};
    }
};

/// Reads a word such as "top-left" as fractions of the way from the left and from the top.
[[nodiscard]] Vec2 ReadAnchor(const DataTree& settings, std::string_view key);

/// How wide or how tall a node wants to be.
struct Length {
    enum class Kind { Fill, Fit, Fixed };

    Kind kind = Kind::Fill;
    float units = 0;
};

/// The size of a node on a canvas, and its place in its parent. A node without one fills its parent.
struct Rect : Component {
    Rect() = default;
    explicit Rect(const DataTree& settings);

    std::array<Length, 2> size;
    std::optional<Vec2> anchor;  ///< Also takes the node out of its parent's flow.
    Insets margin;
    Vec2 min{0};
    Vec2 max{std::numeric_limits<float>::max()};

    void SetSize(Vec2 units) { size = {{{Length::Kind::Fixed, units.x}, {Length::Kind::Fixed, units.y}}}; }
};

/// How a node arranges its shown children. Without one they lie on top of each other.
struct Layout : Component {
    enum class Flow { Stack, Row, Column, Grid };

    Layout() = default;
    explicit Layout(const DataTree& settings);

    Flow flow = Flow::Stack;
    Vec2 gap{0};
    Insets padding;
    float align = 0.5f;  ///< Across the flow, or within a grid's cell: 0 is the start and 1 the end.
    float justify = 0;   ///< Along the flow.
    int columns = 1;
    int rows = 0;  ///< A grid with a number of rows shares its height among them, filled or not.
};

}  // namespace qm
