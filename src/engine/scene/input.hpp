#pragma once

#include <array>
#include <optional>

#include "engine/core/signal.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/input_event.hpp"

namespace qm {

/// Something that can tell which node lies under a point of the screen: a camera, a canvas.
class PointerSurface : public Component {
public:
    /// Surfaces are asked from the highest order down, and the first to name a node takes the event.
    int order = 0;

    [[nodiscard]] virtual Node Pick(Vec2 screenPoint) = 0;
};

/// Takes the pointer events of its node and of descendants that have no target of their own.
class InputTarget : public Component {
public:
    virtual void OnPointerDown(Vec2 /*screenPoint*/) {}
    virtual void OnPointerDrag(Vec2 /*screenPoint*/) {}
    /// The press that began here has ended, wherever the pointer is and also when it was cancelled.
    virtual void OnPointerUp(Vec2 /*screenPoint*/) {}
    /// After OnPointerUp, when the press also ended here.
    virtual void OnClick(Vec2 /*screenPoint*/) {}

    /// While it has the keyboard focus.
    virtual void OnKey(Key /*key*/) {}
    virtual void OnText(const TextEvent& /*event*/) {}
    virtual void OnFocusLost() {}
};

enum class PointerEventType { Down, Up, Click };

/// Passes a node's pointer events to listeners, with the screen point.
class EventTrigger : public InputTarget {
public:
    [[nodiscard]] Signal<Vec2>& On(PointerEventType type) { return signals_[static_cast<int>(type)]; }
    void Clear() { signals_ = {}; }

    void OnPointerDown(Vec2 point) override { On(PointerEventType::Down)(point); }
    void OnPointerUp(Vec2 point) override { On(PointerEventType::Up)(point); }
    void OnClick(Vec2 point) override { On(PointerEventType::Click)(point); }

private:
    std::array<Signal<Vec2>, 3> signals_;
};

/// Reports two-finger drags, wherever on the screen they are.
struct PanGesture : Component {
    Signal<Vec2> transformed;
};

/// Reports pinches, wherever on the screen they are.
struct PinchGesture : Component {
    Signal<float> transformed;
};

/// What an input field needs of the device.
class TextEntry {
public:
    virtual ~TextEntry() = default;

    /// Text events come from now on; an input method shows its candidates by `screenBox`.
    virtual void BeginTextEntry(Box screenBox) = 0;
    virtual void EndTextEntry() = 0;
    [[nodiscard]] virtual std::string Clipboard() = 0;
    virtual void SetClipboard(const std::string& text) = 0;
};

/// Routes the platform's events to a world's components, and remembers the state they leave.
class Input {
public:
    explicit Input(World& world) : world_{world} {}

    TextEntry* textEntry = nullptr;

    void Dispatch(const InputEvent& event);
    void EndFrame() { wasBackReleased_ = false; }

    /// The node that a press at this point would land on.
    [[nodiscard]] Node Pick(Vec2 screenPoint) const;
    /// The target that would take that press: the nearest one at or above the node.
    [[nodiscard]] Ref<InputTarget> TargetAt(Vec2 screenPoint) const;

    /// Keys and text go to this target until a press lands elsewhere; an empty one ends the focus.
    void Focus(const Ref<InputTarget>& target);

    [[nodiscard]] Vec2 PointerPosition() const { return pointerPosition_; }
    [[nodiscard]] bool IsPointerDown() const { return isPointerDown_; }
    [[nodiscard]] bool WasBackReleased() const { return wasBackReleased_; }

private:
    void Handle(const PointerEvent& event);
    void Handle(const PanEvent& event);
    void Handle(const PinchEvent& event);
    void Handle(const KeyEvent& event);
    void Handle(const TextEvent& event);
    void Press();
    void Release(bool mayClick);

    World& world_;
    Ref<InputTarget> pressed_;
    Ref<InputTarget> focused_;
    Vec2 pointerPosition_{-1};
    bool isPointerDown_ = false;
    bool wasBackReleased_ = false;
};

}  // namespace qm
