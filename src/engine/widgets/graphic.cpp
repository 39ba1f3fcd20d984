/*
 * Reads and draws the coloured parts of a node: panels and pictures. A panel is painted from back
 * to front as shadow, face and border, and tells through HidesAt where it covers what lies behind.
 * Drawing and hiding both take the padding off first.
 */
#include "engine/widgets/graphic.hpp"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/scene/assets.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/painter.hpp"

namespace qm {
namespace {

constexpr Color kShadowColor{0, 0, 0, 0.4f};
constexpr float kShadowDrop = 0.35f;  ///< As a share of its blur.

}  // namespace

Graphic::Graphic(const DataTree& settings, const Assets& assets, bool takesTapsByDefault)
    : color{assets.Colors().Get(settings, "color")},
      takesTaps{settings.Get("taps", takesTapsByDefault)},
      padding{Insets::Read(settings, "padding")} {}

Panel::Panel(const DataTree& settings, Assets& assets)
    : Graphic{settings, assets, true},
      radius{settings.Get("radius", 0.f)},
      border{settings.Get("border", 0.f)},
      borderColor{assets.Colors().Get(settings, "borderColor")},
      shadow{settings.Get("shadow", 0.f)},
      shadowColor{assets.Colors().Get(settings, "shadowColor", kShadowColor)} {
    // Left empty unless given, so that the bottom follows `color` even when that changes later.
    if (settings.Find("bottomColor")) bottomColor = assets.Colors().Get(settings, "bottomColor");
}

void Panel::Draw(Painter& painter, const Box& box) const {
    const auto button = Owner().Get<Button>();
    const bool isSelected = button && button->LooksSelected();
    const Color top = isSelected ? button->selectedColor : color;
    // A selected button's panel is flat, without the gradient.
    const Color bottom = isSelected ? top : bottomColor.value_or(top);
    const Box face = padding.Inside(box);

    if (shadow > 0) {
        // With y up, subtracting this lowers the shadow: a blur of 20 drops it by 7.
        const Vec2 drop{0, shadow * kShadowDrop};
        const Shape shape{.radius = radius, .blur = shadow, .isHollow = top.a >= 1 && bottom.a >= 1};
        painter.Fill({face.min - drop, face.max - drop}, shape, shadowColor);
    }
    painter.DrawShape(face, {radius}, top, bottom);
    if (border > 0) painter.Fill(face, {.radius = radius, .stroke = border}, borderColor);
}

bool Panel::HidesAt(Vec2 point, const Box& box) const {
    if (color.a < 1 || bottomColor.value_or(color).a < 1) return false;
    const Box face = padding.Inside(box);
    // At most half a side, or the bounds of the clamp below would cross.
    const float corner = std::min({radius, face.Size().x / 2, face.Size().y / 2});
    // The nearest point of the face shrunk by the corner. In a face from 0 to 100 with a corner of
    // 20, (2, 2) is about 25.5 from (20, 20), so it lies outside the rounding.
    const Vec2 nearest = glm::clamp(point, face.min + corner, face.max - corner);
    return face.Contains(point) && glm::distance(point, nearest) <= corner;
}

Image::Image(const DataTree& settings, Assets& assets)
    : Graphic{settings, assets}, picture{settings.Get<std::string>("picture", "")} {}

void Image::Draw(Painter& painter, const Box& box) const {
    if (picture) painter.DrawPicture(padding.Inside(box), picture, color);
}

}  // namespace qm
