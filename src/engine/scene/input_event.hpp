#pragma once

#include <string>
#include <variant>

#include "engine/core/math.hpp"

/// What the platform reports. Positions are screen pixels from the lower left corner.
namespace qm {

/// The left button or the first finger. `Cancel` ends a press without a click: a second finger has
/// come down, or the window has lost the pointer.
struct PointerEvent {
    enum class Phase { Down, Move, Up, Cancel };

    Phase phase;
    Vec2 position;
};

/// Two fingers have moved together by `delta`.
struct PanEvent {
    Vec2 delta;
};

/// Two fingers have spread (above 1) or closed (below 1) by this factor.
struct PinchEvent {
    float scale;
};

/// `Back` is reported when it is released; the others when pressed and as they repeat.
enum class Key { Back, Enter, Backspace, Delete, Left, Right, Home, End, SelectAll, Copy, Cut, Paste };

struct KeyEvent {
    Key key;
};

/// Typed text, or the whole of what an input method is still composing.
struct TextEvent {
    std::string text;
    bool isComposing = false;
};

using InputEvent = std::variant<PointerEvent, PanEvent, PinchEvent, KeyEvent, TextEvent>;

}  // namespace qm
