/*
 * Keeps an on/off state and draws it as a switch, or as a radio button under a ToggleGroup. Clicks
 * and callers both end in SetOn, which stores the state, switches off the rest of the group and
 * then signals.
 */
#include "engine/widgets/toggle.hpp"

#include "engine/widgets/canvas.hpp"
#include "engine/widgets/painter.hpp"

namespace qm {
namespace {

constexpr float kRadius = 17;
constexpr float kSwitchTravel = 26;
constexpr float kKnobInset = 4;
constexpr float kDotInset = 8;
constexpr float kRim = 2;
constexpr float kIdleRimAlpha = 0.35f;

}  // namespace

Toggle::Toggle(const DataTree& settings, Assets& assets)
    : Control{settings}, colors{settings, assets}, isOn_{settings.Get("on", false)} {}

void Toggle::SetOn(bool isOn) {
    // Without this, switching off toggles that are already off would signal changes that did not
    // happen.
    if (isOn == isOn_) return;
    isOn_ = isOn;
    if (const auto group = NearestAbove<ToggleGroup>(Owner()); group && isOn) SwitchOthersOff(group->Owner());
    changed(isOn);
}

void Toggle::SwitchOthersOff(const Node& node) {
    if (const auto toggle = node.Get<Toggle>(); toggle && &*toggle != this) toggle->SetOn(false);
    // Walks a copy of the child list, since a listener to changed may alter the tree meanwhile.
    for (const Node& child : std::vector{node.Children()}) SwitchOthersOff(child);
}

void Toggle::Click(Vec2 /*screenPoint*/) {
    // In a group this asks for on every time, which does nothing if it is on already.
    SetOn(!isOn_ || NearestAbove<ToggleGroup>(Owner()));
}

void Toggle::Draw(Painter& painter, const Box& box) const {
    const bool isRadio = static_cast<bool>(NearestAbove<ToggleGroup>(Owner()));
    const Vec2 left{box.min.x + kRadius, box.Centre().y};
    // A radio button has no travel, so its track is a circle 34 across; a switch's is 26 + 2 * 17
    // = 60 wide.
    const Vec2 right = left + Vec2{isRadio ? 0 : kSwitchTravel, 0};
    const Box track = Box{left, right}.Grown(kRadius);
    const Vec2 knob = isOn_ ? right : left;

    painter.Fill(track, {kRadius}, isOn_ && !isRadio ? colors.accent : colors.track);
    painter.Fill(track, {.radius = kRadius, .stroke = kRim},
                 isOn_ ? colors.accent : colors.ink.WithAlpha(kIdleRimAlpha));
    if (!isRadio) {
        painter.Fill(Box{knob, knob}.Grown(kRadius - kKnobInset), {kRadius}, colors.ink);
    } else if (isOn_) {
        painter.Fill(track.Grown(-kDotInset), {kRadius}, colors.accent);
    }
}

}  // namespace qm
