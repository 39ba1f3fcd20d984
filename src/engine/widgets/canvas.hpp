#pragma once

#include "engine/core/data_tree.hpp"
#include "engine/scene/input.hpp"

namespace qm {

class Painter;

/// The nearest T at or above a node; an empty handle when there is none.
template <class T>
[[nodiscard]] Ref<T> NearestAbove(Node node) {
    while (node && !node.Get<T>() && node.Parent()) node = node.Parent();
    return node.Get<T>();
}

/// Where a node of a canvas is.
struct Placement {
    Box box;             ///< As laid out, in canvas units.
    glm::mat3 toScreen;  ///< Applies its own and its ancestors' offsets, scales and turns.

    /// Into the space of `box`.
    [[nodiscard]] Vec2 FromScreen(Vec2 screenPoint) const;
    /// The upright box around it, in pixels.
    [[nodiscard]] Box OnScreen() const;
};

/// The root of a tree of widgets that covers the screen. Its units run from the middle of the screen,
/// y up, and at least kLeastSize of them are in view. It lays its nodes out afresh whenever it is asked
/// anything, and never moves them: a node's position, scale and turn act on top of its box.
class Canvas : public PointerSurface {
public:
    static constexpr Vec2 kLeastSize{1280, 720};

    Canvas() { order = 1; }
    explicit Canvas(const DataTree& settings) { order = settings.Get("order", 1); }

    [[nodiscard]] static Ref<Canvas> Of(const Node& node);
    /// Throws a SceneError unless the node is shown on a canvas.
    [[nodiscard]] static Placement Locate(const Node& node);
    [[nodiscard]] static Box ScreenBox(const Node& node) { return Locate(node).OnScreen(); }

    [[nodiscard]] float PixelsPerUnit() const;
    [[nodiscard]] Vec2 Size() const;
    /// The local position that puts a centred child of the canvas on this point.
    [[nodiscard]] Vec2 ScreenToCanvas(Vec2 screenPoint) const;
    [[nodiscard]] Vec2 CanvasToScreen(Vec2 point) const;

    void Draw(Painter& painter) const;
    [[nodiscard]] Node Pick(Vec2 screenPoint) override;
};

/// Fades its node and all below it. Of nested groups the faintest counts, and even an invisible one
/// takes taps.
struct CanvasGroup : Component {
    CanvasGroup() = default;
    explicit CanvasGroup(const DataTree& settings) : alpha{settings.Get("alpha", 1.f)} {}

    float alpha = 1;
};

}  // namespace qm
