/*
 * Keeps a number within a range and draws it as a filled track, with a knob unless it is a bar.
 * Dragging, settings and a new range all end in SetValue, which rounds, clamps and reports a
 * change. Hold and Draw must inset the track by the same knob radius, or the knob would not stay
 * under the pointer.
 */
#include "engine/widgets/slider.hpp"

#include <algorithm>
#include <cmath>

#include "engine/widgets/canvas.hpp"
#include "engine/widgets/painter.hpp"

namespace qm {
namespace {

constexpr float kKnobRadius = 15;
constexpr float kTrackRadius = 6;
constexpr float kKnobShadow = 4;
constexpr Color kKnobShadowColor{0, 0, 0, 0.45f};

/// From its left end, never narrower than its rounded ends.
void DrawBar(Painter& painter, const Box& track, float share, const ControlColors& colors) {
    const Vec2 size = track.Size();
    const Shape rounded{size.y / 2};
    painter.Fill(track, rounded, colors.track);
    if (share <= 0) return;
    // The fill starts as wide as the track is high: on a track of 200 by 12, a share of 0.5
    // reaches 106.
    const float right = track.min.x + std::lerp(std::min(size.x, size.y), size.x, share);
    painter.Fill({track.min, {right, track.max.y}}, rounded, colors.accent);
}

}  // namespace

Slider::Slider(const DataTree& settings, Assets& assets)
    : Control{settings},
      colors{settings, assets},
      min_{settings.Get("min", 0.f)},
      max_{settings.Get("max", 1.f)},
      isWhole_{settings.Get("whole", false)},
      isBar_{settings.Get("bar", false)} {
    // Needs the range and `isWhole_` to be set already.
    SetValue(settings.Get("value", min_));
}

void Slider::SetValue(float value) {
    // In this order a value that is not a number becomes the minimum.
    value = std::max(min_, std::min(isWhole_ ? std::round(value) : value, max_));
    // With this check, and the value stored before the signal, a listener may set the same value
    // again without an endless loop.
    if (value == value_) return;
    value_ = value;
    changed(value);
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = max;
    // Clamps to the new range: a value of 8 becomes 5, and is reported, when 0 to 10 shrinks to 0
    // to 5.
    SetValue(value_);
}

void Slider::Hold(Vec2 screenPoint) {
    if (isBar_) return;
    const Placement placement = Canvas::Locate(Owner());
    const Box travel = placement.box.Grown(-kKnobRadius);
    // In a box from 0 to 230 the knob's centre travels from 15 to 215, so a point at 65 gives a
    // quarter of the range. Points beyond the ends overshoot, and SetValue clamps them.
    SetValue(std::lerp(min_, max_, (placement.FromScreen(screenPoint).x - travel.min.x) / travel.Size().x));
}

void Slider::Draw(Painter& painter, const Box& box) const {
    // An empty range would divide by zero, and shows as 0 instead.
    const float share = max_ > min_ ? (value_ - min_) / (max_ - min_) : 0;
    if (isBar_) {
        DrawBar(painter, box, share, colors);
        return;
    }

    const Vec2 left{box.min.x + kKnobRadius, box.Centre().y};
    const Vec2 right{box.max.x - kKnobRadius, left.y};
    DrawBar(painter, Box{left, right}.Grown(kTrackRadius), share, colors);

    const Vec2 centre = glm::mix(left, right, share);
    const Box knob = Box{centre, centre}.Grown(kKnobRadius);
    // Drawn before the knob, which covers all but the faded rim.
    painter.Fill(knob, {.radius = kKnobRadius, .blur = kKnobShadow}, kKnobShadowColor);
    painter.Fill(knob, {kKnobRadius}, colors.ink);
}

}  // namespace qm
