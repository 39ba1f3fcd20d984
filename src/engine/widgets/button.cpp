/*
 * Reads a button's settings and decides whether its look answers to the pointer, by choosing
 * between the tint of Control and none.
 */
#include "engine/widgets/button.hpp"

#include "engine/scene/assets.hpp"

namespace qm {

Button::Button(const DataTree& settings, Assets& assets)
    : Control{settings},
      selectedColor{assets.Colors().Get(settings, "selectedColor", ControlColors::kAccent)},
      unusableLook_{settings.Choose<UnusableLook>("unusable", {{"dim", UnusableLook::Dim},
                                                               {"selected", UnusableLook::Selected},
                                                               {"plain", UnusableLook::Plain}})},
      showsFeedback_{settings.Get("feedback", true)} {}

Color Button::Tint(bool isHovered) const {
    // Of the unusable looks only Dim takes the grey tint; Selected and Plain keep their colours.
    const bool isTinted = interactable ? showsFeedback_ : unusableLook_ == UnusableLook::Dim;
    return isTinted ? Control::Tint(isHovered) : Color{};
}

}  // namespace qm
