/*
 * Turns platform events into calls on the components of one world. A press finds its target by
 * asking the surfaces for a node and climbing from there; that target then gets the drags and the
 * release, wherever the pointer goes. Focus is separate state: it decides who hears keys and text,
 * and a press elsewhere ends it.
 */
#include "engine/scene/input.hpp"

#include <algorithm>
#include <utility>

#include "engine/scene/world.hpp"

namespace qm {
namespace {

// Two empty handles do not count as the same, so a release over nothing can never pass for a
// click.
bool AreSame(const Ref<InputTarget>& one, const Ref<InputTarget>& other) {
    return one && other && &*one == &*other;
}

}  // namespace

void Input::Dispatch(const InputEvent& event) {
    std::visit([this](const auto& specific) { Handle(specific); }, event);
}

Node Input::Pick(Vec2 screenPoint) const {
    std::vector<PointerSurface*> surfaces;
    for (PointerSurface& surface : world_.Live<PointerSurface>()) surfaces.push_back(&surface);
    // Stable, so surfaces of equal order keep the order in which the world lists them.
    std::ranges::stable_sort(surfaces, std::greater{}, &PointerSurface::order);
    for (PointerSurface* surface : surfaces) {
        if (Node node = surface->Pick(screenPoint)) return node;
    }
    return {};
}

Ref<InputTarget> Input::TargetAt(Vec2 screenPoint) const {
    // A doomed node ends the climb with no target, while a target that is not live is passed over
    // in favour of one further up.
    for (Node node = Pick(screenPoint); node && !node.IsDoomed(); node = node.Parent()) {
        if (auto target = node.Get<InputTarget>(); target && target->IsLive()) return target;
    }
    return {};
}

void Input::Focus(const Ref<InputTarget>& target) {
    if (AreSame(target, focused_)) return;
    // The new focus is in place before the old target hears of its loss; a destroyed one is not
    // told.
    if (const auto previous = std::exchange(focused_, target)) previous->OnFocusLost();
}

void Input::Handle(const PointerEvent& event) {
    pointerPosition_ = event.position;
    switch (event.phase) {
        case PointerEvent::Phase::Down: Press(); break;
        case PointerEvent::Phase::Up: Release(true); break;
        case PointerEvent::Phase::Cancel: Release(false); break;
        case PointerEvent::Phase::Move:
            if (pressed_ && pressed_->IsLive()) pressed_->OnPointerDrag(pointerPosition_);
            break;
    }
}

void Input::Press() {
    // Ends a press whose release never arrived, without a click.
    Release(false);
    isPointerDown_ = true;
    pressed_ = TargetAt(pointerPosition_);
    // Comes before OnPointerDown, so that the pressed target can take the focus in its handler.
    if (!AreSame(pressed_, focused_)) Focus({});
    if (pressed_) pressed_->OnPointerDown(pointerPosition_);
}

void Input::Release(bool mayClick) {
    isPointerDown_ = false;
    const auto target = std::exchange(pressed_, {});
    if (!target) return;
    // Decided before OnPointerUp, whose handler may change what lies under the pointer. A target
    // disabled during the press still gets its OnPointerUp, but no click.
    const bool isClick = mayClick && AreSame(target, TargetAt(pointerPosition_));
    target->OnPointerUp(pointerPosition_);
    if (isClick) target->OnClick(pointerPosition_);
}

void Input::Handle(const PanEvent& event) {
    for (const PanGesture& gesture : world_.Live<PanGesture>()) gesture.transformed(event.delta);
}

void Input::Handle(const PinchEvent& event) {
    for (const PinchGesture& gesture : world_.Live<PinchGesture>()) gesture.transformed(event.scale);
}

void Input::Handle(const KeyEvent& event) {
    if (event.key == Key::Back) {
        // Only remembered until EndFrame, for code that polls it; the focused target does not hear
        // of it.
        wasBackReleased_ = true;
    } else if (focused_ && focused_->IsLive()) {
        focused_->OnKey(event.key);
    }
}

void Input::Handle(const TextEvent& event) {
    if (focused_ && focused_->IsLive()) focused_->OnText(event);
}

}  // namespace qm
