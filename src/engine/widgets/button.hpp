#pragma once

#include "engine/widgets/control.hpp"

namespace qm {

/// Makes its node clickable. The node's graphics and children are its look.
class Button : public Control {
public:
    Button(const DataTree& settings, Assets& assets);

    Signal<> clicked;
    Color selectedColor;

    /// The current tab is an unusable button: its node's panel is then drawn in `selectedColor`.
    [[nodiscard]] bool LooksSelected() const {
        return !interactable && unusableLook_ == UnusableLook::Selected;
    }
    [[nodiscard]] Color Tint(bool isHovered) const override;
    [[nodiscard]] bool IsGreyed() const override {
        return !interactable && unusableLook_ == UnusableLook::Dim;
    }

private:
    enum class UnusableLook { Dim, Selected, Plain };

    void Click(Vec2 /*screenPoint*/) override { clicked(); }

    UnusableLook unusableLook_;
    bool showsFeedback_;
};

}  // namespace qm
