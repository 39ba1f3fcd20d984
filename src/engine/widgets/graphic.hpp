#pragma once

#include <optional>

#include "engine/core/color.hpp"
#include "engine/core/picture.hpp"
#include "engine/widgets/rect.hpp"
#include "engine/widgets/widget.hpp"

namespace qm {

class Assets;

/// Something coloured that is drawn in its node's box.
class Graphic : public Component, public Widget {
public:
    Graphic() = default;
    Graphic(const DataTree& settings, const Assets& assets, bool takesTapsByDefault = false);

    Color color;
    bool takesTaps = false;
    Insets padding;  ///< Between the node's box and what is drawn.

    [[nodiscard]] bool TakesTap(Vec2 point, const Box& box) const override {
        return takesTaps && box.Contains(point);
    }
};

/// A rounded rectangle, with a border, a gradient and a shadow if wanted.
class Panel : public Graphic {
public:
    Panel(const DataTree& settings, Assets& assets);

    std::optional<Color> bottomColor;
    float radius;
    float border;
    Color borderColor;
    float shadow;
    Color shadowColor;

    void Draw(Painter& painter, const Box& box) const override;
    [[nodiscard]] bool HidesAt(Vec2 point, const Box& box) const override;
    [[nodiscard]] bool IsBacking() const override { return true; }
};

/// A picture that keeps its proportions. The colour multiplies it, so black gives a silhouette.
class Image : public Graphic {
public:
    Image(const DataTree& settings, Assets& assets);

    Picture picture;

    void Draw(Painter& painter, const Box& box) const override;
};

}  // namespace qm
