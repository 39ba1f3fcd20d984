#pragma once

#include "engine/widgets/control.hpp"

namespace qm {

/// Of the toggles below it, at most one is on, and a click never switches that one off.
struct ToggleGroup : Component {};

/// On or off. It draws a switch at the left of its box, or a radio button when it is in a group.
class Toggle : public Control {
public:
    Toggle(const DataTree& settings, Assets& assets);

    Signal<bool> changed;
    ControlColors colors;

    [[nodiscard]] bool IsOn() const { return isOn_; }
    /// Reports a change, after that of any toggle it switches off.
    void SetOn(bool isOn);

    void Draw(Painter& painter, const Box& box) const override;

private:
    void Click(Vec2 screenPoint) override;
    void SwitchOthersOff(const Node& node);

    bool isOn_;
};

}  // namespace qm
