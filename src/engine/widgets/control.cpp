/*
 * Keeps the pressed state of a control and turns pointer events into Hold and Click, which run
 * only while it is usable and before EventTrigger hears of the press or click.
 */
#include "engine/widgets/control.hpp"

#include <utility>

#include "engine/scene/assets.hpp"

namespace qm {
namespace {

constexpr Color kHovered = Color{}.Shaded(1.14f);
constexpr Color kPressed = Color{}.Shaded(0.8f);
// Unusable is grey and faint as well (see IsGreyed), where pressed keeps its colour and is only darker.
constexpr Color kUnusable{0.78f, 0.78f, 0.78f, 0.5f};

}  // namespace

ControlColors::ControlColors(const DataTree& settings, const Assets& assets)
    : accent{assets.Colors().Get(settings, "color", kAccent)},
      track{assets.Colors().Get(settings, "trackColor", kTrack)},
      ink{assets.Colors().Get(settings, "inkColor")} {}

Color Control::Tint(bool isHovered) const {
    // Tested before the press, so a control that becomes unusable while held turns grey at once.
    if (!interactable) return kUnusable;
    if (isPressed_) return kPressed;
    return isHovered ? kHovered : Color{};
}

void Control::OnPointerDown(Vec2 screenPoint) {
    if (!interactable) return;
    isPressed_ = true;
    Hold(screenPoint);
    EventTrigger::OnPointerDown(screenPoint);
}

void Control::OnPointerDrag(Vec2 screenPoint) {
    if (isPressed_ && interactable) Hold(screenPoint);
}

void Control::OnPointerUp(Vec2 screenPoint) {
    // Clears the press even if the control has since become unusable, and reports a release only
    // after an accepted press.
    if (std::exchange(isPressed_, false)) EventTrigger::OnPointerUp(screenPoint);
}

void Control::OnClick(Vec2 screenPoint) {
    if (!interactable) return;
    Click(screenPoint);
    EventTrigger::OnClick(screenPoint);
}

}  // namespace qm
