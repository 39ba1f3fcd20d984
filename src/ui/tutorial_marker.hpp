#pragma once

#include <optional>

#include "engine/scene/component.hpp"
#include "engine/widgets/widget.hpp"
#include "masterdata/ids/tutorial_ids.hpp"

namespace qm {

/// Guides one step of the tutorial. Its node covers the screen and takes every tap but those that the step
/// asks for, and it keeps its child "Spot" on the control or the panel to tap.
class TutorialMarker : public Behaviour, public Widget {
public:
    explicit TutorialMarker(TtrId step) : step_{step} {}

    [[nodiscard]] bool TakesTap(Vec2 point, const Box& box) const override;

private:
    void Update(float seconds) override;

    TtrId step_;
    /// In canvas units; nothing while the step only waits.
    std::optional<Box> target_;
};

}  // namespace qm
