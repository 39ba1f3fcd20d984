#pragma once

#include <vector>

#include "engine/core/interface.hpp"
#include "engine/scene/input_event.hpp"

namespace qm {

/// What the system tells the application about its life. While another window has the focus, the game is
/// still shown.
enum class Notice { Pause, Resume, Quit, FocusLost, FocusGained };

/// All that happened since the last frame, each list in order.
struct EventBatch {
    std::vector<Notice> notices;
    std::vector<InputEvent> inputs;
};

/// The player's hands and the system's notices.
class InputDevice : public Interface {
public:
    [[nodiscard]] virtual EventBatch Poll() = 0;
    /// While it is off, only the first finger counts.
    virtual void SetMultiTouch(bool enabled) = 0;
};

}  // namespace qm
