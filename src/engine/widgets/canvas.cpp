/*
 * Turns a canvas's node tree into a flat list of layers, and uses that list to draw, to find what
 * a tap hits and to tell where a node is. Each such request lays the tree out again; Flatten then
 * places the boxes, VisibilitiesOf hands fading and greying down, and Topmost searches from the
 * front. A parent stands before its children in the list, so one forward pass is enough to inherit
 * from it.
 */
#include "engine/widgets/canvas.hpp"

#include <algorithm>

#include <glm/gtx/matrix_transform_2d.hpp>

#include "engine/scene/world.hpp"
#include "engine/widgets/animator.hpp"
#include "engine/widgets/box_layout.hpp"
#include "engine/widgets/control.hpp"
#include "engine/widgets/painter.hpp"

namespace qm {
namespace {

/// A laid-out node, in a list that runs from back to front.
struct Layer {
    Node node;
    std::vector<const Widget*> widgets;
    Placement placement;
    std::size_t parent;  ///< Its index in the list; the root is its own parent.
};

// Null when the node has no T or its T is not live. The pointer is borrowed from the node.
template <class T>
const T* LiveOn(const Node& node) {
    const Ref<T> component = node.Get<T>();
    return component && component->IsLive() ? &*component : nullptr;
}

// Maps the node's space into its parent's. The animator's motion adds to the node's own offset and
// turn, but multiplies its scale.
glm::mat3 PoseAbout(Vec2 centre, const Node& node) {
    const auto* animator = LiveOn<Animator>(node);
    const Pose motion = animator ? animator->Now() : Pose{};
    const Vec2 offset = Vec2{node.LocalPosition()} + motion.offset;
    const float turn = glm::roll(node.LocalRotation()) + glm::radians(motion.degrees);
    const Vec2 scale = Vec2{node.LocalScale()} * motion.scale;
    // With no turn or scale the centre cancels out, so a plain shift gives the same matrix.
    if (turn == 0 && scale == Vec2{1}) return glm::translate(glm::mat3{1}, offset);

    // Applied from right to left: the centre goes to the origin, the box is scaled and turned
    // there, then put back with the offset added.
    const glm::mat3 moved = glm::translate(glm::mat3{1}, centre + offset);
    return glm::translate(glm::scale(glm::rotate(moved, turn), scale), -centre);
}

// Moves the widgets out of the boxes, so a layout can be flattened only once.
void Flatten(LayoutBox& laidOut, Vec2 topLeft, const glm::mat3& parentToScreen, std::size_t parent,
             std::vector<Layer>& layers) {
    // The layout counts downwards and the canvas upwards. From a top left of (-640, 360), a start
    // of (10, 20) and a size of (100, 50) give a lower left corner of (-630, 290).
    const Vec2 corner = topLeft + Vec2{laidOut.start.x, -laidOut.start.y - laidOut.size.y};
    const Box box{corner, corner + laidOut.size};
    const glm::mat3 toScreen = parentToScreen * PoseAbout(box.Centre(), laidOut.node);

    // Taken before the push, so that it is this node's own index, which its children then get as
    // their parent.
    const std::size_t index = layers.size();
    layers.push_back({laidOut.node, std::move(laidOut.widgets), {box, toScreen}, parent});
    for (LayoutBox& child : laidOut.children) Flatten(child, topLeft, toScreen, index, layers);
}

std::vector<Layer> LayersOf(const Canvas& canvas) {
    const Vec2 size = canvas.Size();
    const glm::mat3 toScreen =
        glm::scale(glm::translate(glm::mat3{1}, canvas.CanvasToScreen({0, 0})), Vec2{canvas.PixelsPerUnit()});
    LayoutBox root = LayOut(canvas.Owner(), size);
    std::vector<Layer> layers;
    Flatten(root, Vec2{-size.x, size.y} / 2.f, toScreen, 0, layers);
    return layers;
}

/// How a layer is shown, by its ancestors' groups and controls as well as its own.
struct Visibility {
    float alpha = 1;  ///< The faintest group's.
    bool isGreyed = false;

    [[nodiscard]] bool IsWhole() const { return alpha >= 1 && !isGreyed; }
};

std::vector<Visibility> VisibilitiesOf(const std::vector<Layer>& layers) {
    std::vector<Visibility> shown(layers.size());
    for (std::size_t i = 0; i < layers.size(); ++i) {
        // The root copies its own default entry; any other parent has a lower index and is
        // finished by now.
        auto& [alpha, isGreyed] = shown[i] = shown[layers[i].parent];
        // Groups do not multiply: 0.5 inside 0.8 stays 0.5.
        if (const auto* group = LiveOn<CanvasGroup>(layers[i].node)) alpha = std::min(alpha, group->alpha);
        if (const auto* control = LiveOn<Control>(layers[i].node)) isGreyed = isGreyed || control->IsGreyed();
    }
    return shown;
}

/// A control takes taps only where it is seen: under something drawn whole and unfaded, the tap stays with
/// what hides it, even when that takes no taps of its own. Where nothing would have taken the tap, it goes
/// on past the canvas as before.
Node Topmost(const std::vector<Layer>& layers, const std::vector<Visibility>& shown, Vec2 screenPoint) {
    Node hiding;
    // Comparing before the decrement lets the unsigned index run down to layer 0 and stop.
    for (std::size_t i = layers.size(); i-- > 0;) {
        const Layer& layer = layers[i];
        const Vec2 point = layer.placement.FromScreen(screenPoint);
        const auto any = [&](auto&& test) {
            return std::ranges::any_of(layer.widgets, [&](const Widget* widget) { return test(*widget); });
        };
        if (any([&](const Widget& widget) { return widget.TakesTap(point, layer.placement.box); })) {
            return hiding ? hiding : layer.node;
        }
        // Only the frontmost hiding node is kept. The search goes on behind it, to learn whether
        // anything there would have taken the tap.
        if (!hiding && shown[i].IsWhole() &&
            any([&](const Widget& widget) { return widget.HidesAt(point, layer.placement.box); })) {
            hiding = layer.node;
        }
    }
    return {};
}

}  // namespace

Vec2 Placement::FromScreen(Vec2 screenPoint) const {
    return glm::inverse(toScreen) * Vec3{screenPoint, 1};
}

Box Placement::OnScreen() const {
    const Vec2 centre = toScreen * Vec3{box.Centre(), 1};
    const Vec2 half = box.Size() / 2.f;
    // Half the extent of a turned box is the sum of both axes' absolute parts: 100 by 50, turned
    // by 90 degrees at scale 1, reaches 25 sideways and 50 up and down.
    const Vec2 reach = glm::abs(Vec2{toScreen[0]}) * half.x + glm::abs(Vec2{toScreen[1]}) * half.y;
    return {centre - reach, centre + reach};
}

Ref<Canvas> Canvas::Of(const Node& node) {
    return NearestAbove<Canvas>(node);
}

Placement Canvas::Locate(const Node& node) {
    if (const auto canvas = Of(node); canvas && node.IsShown()) {
        // Lays out the whole canvas for one node. A node that got no layer ends in the error
        // below, like one that is not shown.
        for (const Layer& layer : LayersOf(*canvas)) {
            if (layer.node == node) return layer.placement;
        }
    }
    throw SceneError{"Node '" + node.Path() + "' is not shown on a canvas"};
}

float Canvas::PixelsPerUnit() const {
    // The smaller ratio keeps all of kLeastSize in view: 1920 by 1200 pixels give min(1.5, 1.67) =
    // 1.5, and so a canvas of 1280 by 800 units.
    const Vec2 ratio = GetWorld().ScreenSize() / kLeastSize;
    return std::min(ratio.x, ratio.y);
}

Vec2 Canvas::Size() const {
    return GetWorld().ScreenSize() / PixelsPerUnit();
}

Vec2 Canvas::ScreenToCanvas(Vec2 screenPoint) const {
    return (screenPoint - GetWorld().ScreenSize() / 2.f) / PixelsPerUnit();
}

Vec2 Canvas::CanvasToScreen(Vec2 point) const {
    return point * PixelsPerUnit() + GetWorld().ScreenSize() / 2.f;
}

void Canvas::Draw(Painter& painter) const {
    const std::vector<Layer> layers = LayersOf(*this);
    const std::vector<Visibility> shown = VisibilitiesOf(layers);
    const auto hovered =
        NearestAbove<Control>(Topmost(layers, shown, GetWorld().GetInput().PointerPosition()));
    std::vector<Color> tints(layers.size());
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const Layer& layer = layers[i];
        const auto [alpha, isGreyed] = shown[i];
        // Tints multiply down the tree, starting from the parent's finished one.
        Color& tint = tints[i] = tints[layer.parent];
        if (const auto* control = LiveOn<Control>(layer.node)) {
            tint = tint * control->Tint(hovered && &*hovered == control);
        }
        // Skips only the drawing. The tint is already stored, as the children need it even when
        // this layer has no widgets.
        if (alpha <= 0 || layer.widgets.empty()) continue;

        // At an alpha of 0.5 a backing is drawn at 0.5 and anything else at 0.75; at 0 and 1 the
        // two agree.
        for (const Widget* widget : layer.widgets) {
            // Faded as much as its backing, white text would take on the backing's colour and turn grey.
            const float opacity = widget->IsBacking() ? alpha : alpha * (2 - alpha);
            painter.SetBrush(
                {layer.placement.toScreen, PixelsPerUnit(), tint.WithAlpha(tint.a * opacity), isGreyed});
            widget->Draw(painter, layer.placement.box);
        }
    }
}

Node Canvas::Pick(Vec2 screenPoint) {
    const std::vector<Layer> layers = LayersOf(*this);
    return Topmost(layers, VisibilitiesOf(layers), screenPoint);
}

}  // namespace qm
