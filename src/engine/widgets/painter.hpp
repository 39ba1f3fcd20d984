#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "engine/core/bitmap.hpp"
#include "engine/core/color.hpp"
#include "engine/core/interface.hpp"
#include "engine/core/math.hpp"
#include "engine/core/picture.hpp"
#include "engine/widgets/fonts.hpp"

namespace qm {

/// A rounded rectangle. One radius of half its side makes a disc.
struct Shape {
    float radius = 0;
    float stroke = 0;       ///< Above 0, only a line this thick along the inside of the edge.
    float blur = 0;         ///< The edge fades over this distance to either side.
    bool isHollow = false;  ///< The flat middle is left out, for something else will cover it.
};

/// How the next things are drawn.
struct Brush {
    glm::mat3 toScreen{1};    ///< From canvas units to pixels.
    float pixelsPerUnit = 1;  ///< Of the canvas itself, whatever the scale of the node.
    Color tint;
    bool isGreyed = false;  ///< Colours lose their hue, as an unusable control's do.
};

struct PaintVertex {
    Vec2 position;                      ///< In screen pixels.
    Vec2 uv;                            ///< From the texture's top left corner.
    std::array<std::uint8_t, 4> color;  ///< Premultiplied.
};

/// What widgets draw with, back to front, in canvas units.
class Painter : public Interface {
public:
    virtual void SetBrush(const Brush& brush) = 0;

    virtual void DrawShape(const Box& box, const Shape& shape, Color top, Color bottom) = 0;
    /// As large as fits, in the middle of the box.
    virtual void DrawPicture(const Box& box, const Picture& picture, Color tint) = 0;
    /// `pen` is on the baseline.
    virtual void DrawGlyph(Vec2 pen, const Glyph& glyph, Color color) = 0;
    /// Ignores the brush: `clip` is in screen pixels too. The texture is premultiplied and never changes.
    virtual void DrawTriangles(const std::shared_ptr<const Bitmap>& texture,
                               std::span<const PaintVertex> corners, const Box& clip) = 0;

    void Fill(const Box& box, const Shape& shape, Color color) { DrawShape(box, shape, color, color); }
};

}  // namespace qm
