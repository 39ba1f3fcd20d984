#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/input_event.hpp"

namespace qm {

/// Makes input events of fingers. One finger is the pointer. A second cancels that press and makes the two a
/// pan and pinch, and nothing is pressed again until all have lifted.
class TouchTracker {
public:
    using FingerId = std::int64_t;

    bool isMultiTouch = true;

    [[nodiscard]] std::vector<InputEvent> Down(FingerId id, Vec2 position);
    [[nodiscard]] std::vector<InputEvent> Move(FingerId id, Vec2 position);
    [[nodiscard]] std::vector<InputEvent> Up(FingerId id, Vec2 position);
    /// Forgets fingers whose lifting may never be reported.
    void Reset() { fingers_.clear(); }

private:
    struct Finger {
        FingerId id;
        Vec2 position;
    };

    std::vector<Finger> fingers_;
    bool isPointing_ = false;
};

}  // namespace qm
