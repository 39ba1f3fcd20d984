/*
 * Keeps the fingers in order of arrival and decides whether they point or pan and pinch. Down and
 * Up switch `isPointing_`, and Move reads it to choose what to report. While it is set, exactly
 * one finger is tracked.
 */
#include "engine/platform/desktop/touch_tracker.hpp"

#include <algorithm>
#include <utility>

namespace qm {
namespace {

using Phase = PointerEvent::Phase;

/// In pixels. Closer fingers would make the ratio of two spans jump.
constexpr float kShortestSpan = 16;

float Span(Vec2 one, Vec2 other) {
    return std::max(glm::distance(one, other), kShortestSpan);
}

}  // namespace

std::vector<InputEvent> TouchTracker::Down(FingerId id, Vec2 position) {
    if (!isMultiTouch && !fingers_.empty()) return {};
    fingers_.push_back({id, position});
    const bool wasPointing = std::exchange(isPointing_, fingers_.size() == 1);
    if (isPointing_) return {PointerEvent{Phase::Down, position}};
    if (wasPointing) return {PointerEvent{Phase::Cancel, fingers_.front().position}};
    return {};
}

std::vector<InputEvent> TouchTracker::Move(FingerId id, Vec2 position) {
    const auto finger = std::ranges::find(fingers_, id, &Finger::id);
    if (finger == fingers_.end()) return {};
    const Vec2 before = std::exchange(finger->position, position);
    if (isPointing_) return {PointerEvent{Phase::Move, position}};

    // Later fingers are tracked but stay silent until an earlier one lifts and they move up into
    // the first two.
    const auto place = finger - fingers_.begin();
    if (fingers_.size() < 2 || place >= 2) return {};
    const Vec2 partner = fingers_[1 - place].position;
    // The midpoint moves half as far as one finger. Going from 100 to 110 pixels straight away
    // from the partner pans by 5 and pinches by 110 / 100 = 1.1.
    return {PanEvent{(position - before) / 2.f}, PinchEvent{Span(position, partner) / Span(before, partner)}};
}

std::vector<InputEvent> TouchTracker::Up(FingerId id, Vec2 position) {
    const bool wasTracked =
        std::erase_if(fingers_, [id](const Finger& finger) { return finger.id == id; }) > 0;
    if (wasTracked && std::exchange(isPointing_, false)) return {PointerEvent{Phase::Up, position}};
    return {};
}

}  // namespace qm
