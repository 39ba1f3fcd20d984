#pragma once

#include "engine/widgets/control.hpp"

namespace qm {

/// A value in a range, dragged by a knob. As a `bar` it has no knob, only shows its value, and lets
/// taps through.
class Slider : public Control {
public:
    Slider(const DataTree& settings, Assets& assets);

    Signal<float> changed;
    ControlColors colors;

    [[nodiscard]] float Value() const { return value_; }
    [[nodiscard]] float Min() const { return min_; }
    [[nodiscard]] float Max() const { return max_; }
    /// Both keep the value in the range, and report it when it has changed.
    void SetValue(float value);
    void SetRange(float min, float max);

    void Draw(Painter& painter, const Box& box) const override;
    [[nodiscard]] bool TakesTap(Vec2 point, const Box& box) const override {
        return !isBar_ && box.Contains(point);
    }
    [[nodiscard]] Color Tint(bool isHovered) const override {
        return isBar_ ? Color{} : Control::Tint(isHovered);
    }
    [[nodiscard]] bool IsGreyed() const override { return !isBar_ && Control::IsGreyed(); }

private:
    void Hold(Vec2 screenPoint) override;

    float min_;
    float max_;
    float value_ = 0;
    bool isWhole_;
    bool isBar_;
};

}  // namespace qm
