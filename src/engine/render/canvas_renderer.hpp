#pragma once

#include <functional>

#include "engine/render/atlas.hpp"
#include "engine/render/triangle_batch.hpp"

namespace qm {

class Assets;
class World;
struct PlacedSprite;

/// Gives a picture's pixels, premultiplied, as large as fits; or only its shape, in black.
using PictureSource = std::function<Bitmap(const Picture&, glm::ivec2 fitWithin, bool isSilhouette)>;

/// Draws sprites and canvases onto the bound framebuffer. What stands upright at its natural scale is
/// rasterised at the screen's resolution and set on whole pixels; the rest stretches such pixels.
class CanvasRenderer : private Painter {
public:
    CanvasRenderer(Assets& assets, PictureSource pictures);

    /// The sprites, then the canvases from the lowest order up.
    void Draw(World& world, std::span<const PlacedSprite> sprites = {});
    [[nodiscard]] gl::DrawCount LastFrame() const { return batch_.Count(); }

private:
    void SetBrush(const Brush& brush) override;
    void DrawShape(const Box& box, const Shape& shape, Color top, Color bottom) override;
    void DrawPicture(const Box& box, const Picture& picture, Color tint) override;
    void DrawGlyph(Vec2 pen, const Glyph& glyph, Color color) override;
    void DrawTriangles(const std::shared_ptr<const Bitmap>& texture, std::span<const PaintVertex> corners,
                       const Box& clip) override;

    void DrawSprite(const PlacedSprite& sprite);
    const Atlas::Tile& PictureTile(const Picture& picture, Vec2 fitWithin, bool isSilhouette = false);

    /// The grid is the plane in which one texel is one step: the screen itself, for a crisp brush.
    [[nodiscard]] Vec2 ToGrid(Vec2 point) const { return point * gridScale_ + gridOffset_; }
    [[nodiscard]] PaintVertex Corner(Vec2 gridPoint, Vec2 uv, Color color) const;
    void AddQuad(const gl::Texture& texture, const std::array<PaintVertex, 4>& corners);
    void AddTile(const Atlas::Tile& tile, const Box& onGrid, Color color);

    const Fonts& fonts_;
    PictureSource pictures_;
    TriangleBatch batch_;
    Atlas atlas_{[this] { batch_.Flush(); }};
    Vec2 screenSize_{0};

    Color tint_;
    bool isGreyed_ = false;
    float gridScale_ = 1;
    Vec2 gridOffset_{0};
    glm::mat3 gridToScreen_{1};
};

}  // namespace qm
