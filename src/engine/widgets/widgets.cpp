/*
 * Ties the type names that scene files use to the component classes built for them.
 */
#include "engine/widgets/widgets.hpp"

#include "engine/scene/assets.hpp"
#include "engine/widgets/animator.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/dropdown.hpp"
#include "engine/widgets/graphic.hpp"
#include "engine/widgets/input_field.hpp"
#include "engine/widgets/rect.hpp"
#include "engine/widgets/slider.hpp"
#include "engine/widgets/text.hpp"
#include "engine/widgets/toggle.hpp"

namespace qm {

void RegisterWidgets(Assets& assets) {
    // The quoted name is what scenes hold, so a class can be renamed freely but its string cannot.
    assets.Register<Animator>("Animator");
    assets.Register<Button>("Button");
    assets.Register<Canvas>("Canvas");
    assets.Register<CanvasGroup>("CanvasGroup");
    assets.Register<Dropdown>("Dropdown");
    assets.Register<Image>("Image");
    assets.Register<InputField>("InputField");
    assets.Register<Layout>("Layout");
    assets.Register<Panel>("Panel");
    assets.Register<Rect>("Rect");
    assets.Register<Slider>("Slider");
    assets.Register<Text>("Text");
    assets.Register<Toggle>("Toggle");
    // This draws nothing, yet scenes need it: a toggle looks for one above itself to act as a
    // radio button.
    assets.Register<ToggleGroup>("ToggleGroup");
}

}  // namespace qm
