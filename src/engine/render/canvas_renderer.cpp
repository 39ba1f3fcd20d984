/*
 * Turns sprites and canvases into textured quads for a triangle batch, taking their pixels from an
 * atlas that is filled on first use. Draw sets up the batch, paints the sprites, then passes
 * itself as a Painter to the canvases, which call back with brushes and things to paint. SetBrush
 * fixes the tint and the grid that later calls read, so it has to come before them. Shapes,
 * pictures and glyphs are sized on that grid, looked up by a key that holds their size in pixels,
 * and sent through Corner, which tints them and carries them to the screen.
 */
#include "engine/render/canvas_renderer.hpp"

#include <algorithm>
#include <cmath>

#include <glm/gtx/matrix_transform_2d.hpp>

#include "engine/render/view.hpp"
#include "engine/scene/assets.hpp"
#include "engine/scene/world.hpp"
#include "engine/widgets/canvas.hpp"

namespace qm {
namespace {

constexpr float kOpaque = 255;
constexpr float kPenSteps = 4;  ///< Places for a glyph within one pixel.
constexpr float kLargestMagnification = 4;
constexpr float kSpriteSizesPerDoubling = 3;

// Fewer distinct sizes mean fewer corners in the atlas: radii of 3.3 and 3.6 both become 3.5.
float RoundToHalf(float value) {
    return std::round(value * 2) / 2;
}

/// How far a shape's pixels reach beyond its edge.
float Spread(const Shape& shape) {
    return std::ceil(shape.blur) + 1;
}

/// The top left corner of a shape measured in pixels, up to where nothing changes any more.
Bitmap RasteriseCorner(const Shape& shape) {
    const float spread = Spread(shape);
    // Reaches from the outer spread past curve, stroke and blur to texels that no longer change. A
    // radius of 8 without stroke or blur gives 1 + 8 + 2 = 11.
    const int side =
        static_cast<int>(spread + std::ceil(std::max(shape.radius, shape.stroke) + shape.blur)) + 2;
    const auto covered = [&shape](float depth) {
        return shape.blur > 0 ? glm::smoothstep(-shape.blur, shape.blur, depth)
                              : std::clamp(depth + 0.5f, 0.f, 1.f);
    };

    Bitmap corner{side, side};
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const Vec2 fromCentre = spread + shape.radius - (Vec2{x, y} + 0.5f);
            // Distance inwards from the edge, negative outside. The length measures from the
            // curve's centre; the minimum takes over further in, where both parts of fromCentre
            // are negative. With radius 8 and no blur, pixel (10, 1) has depth 0.5 and is fully
            // covered while (10, 0) has -0.5 and stays empty, so straight edges are sharp.
            const float depth = shape.radius - glm::length(glm::max(fromCentre, 0.f)) -
                                std::min(std::max(fromCentre.x, fromCentre.y), 0.f);
            // A stroke is the shape less the same shape drawn in by the stroke's width, which
            // leaves a band inside the edge.
            const float coverage = covered(depth) - (shape.stroke > 0 ? covered(depth - shape.stroke) : 0);
            std::fill_n(corner.Pixel(x, y), Bitmap::kChannels, std::lround(coverage * kOpaque));
        }
    }
    return corner;
}

}  // namespace

CanvasRenderer::CanvasRenderer(Assets& assets, PictureSource pictures)
    : fonts_{assets.Shared<Fonts>()}, pictures_{std::move(pictures)} {}

void CanvasRenderer::Draw(World& world, std::span<const PlacedSprite> sprites) {
    batch_.Begin(world.ScreenSize());
    // Atlas keys hold sizes in pixels, which a new screen size makes stale. The stored size also
    // has to be current before DrawSprite reads it.
    if (std::exchange(screenSize_, world.ScreenSize()) != world.ScreenSize()) atlas_.Clear();

    // Sprites bring no brush of their own; without this they would take the tint and grid left by
    // the last canvas of the frame before.
    SetBrush({});
    for (const PlacedSprite& sprite : sprites) DrawSprite(sprite);

    std::vector<const Canvas*> canvases;
    for (const Canvas& canvas : world.Live<Canvas>()) canvases.push_back(&canvas);
    // Stable, so canvases of equal order keep the order in which the world lists them.
    std::ranges::stable_sort(canvases, {}, &Canvas::order);
    for (const Canvas* canvas : canvases) canvas->Draw(*this);
    batch_.Flush();
}

void CanvasRenderer::SetBrush(const Brush& brush) {
    tint_ = brush.tint;
    isGreyed_ = brush.isGreyed;
    const glm::mat2 axes{brush.toScreen};
    // Neither turned, mirrored nor stretched: the grid is then the screen itself, and rounding on
    // the grid lands on whole pixels.
    if (axes == glm::mat2{brush.pixelsPerUnit}) {
        gridScale_ = brush.pixelsPerUnit;
        gridOffset_ = brush.toScreen[2];
        gridToScreen_ = glm::mat3{1};
        return;
    }

    // In whole steps, so that an animation keeps using the same pixels.
    const float magnification = std::round(glm::length(axes[0]) / brush.pixelsPerUnit);
    // With 2 pixels per unit and a first axis 5 long, 2.5 rounds to 3 and the grid gets 6 texels
    // per unit, which gridToScreen_ shrinks to 5. The lower limit keeps the scale from reaching
    // zero when something shrinks away.
    gridScale_ = brush.pixelsPerUnit * std::clamp(magnification, 1.f, kLargestMagnification);
    gridOffset_ = Vec2{0};
    gridToScreen_ = glm::scale(brush.toScreen, Vec2{1 / gridScale_});
}

PaintVertex CanvasRenderer::Corner(Vec2 gridPoint, Vec2 uv, Color color) const {
    // Greyed last, so that the tint's own hue goes too.
    const Color tinted = isGreyed_ ? Greyed(color * tint_) : color * tint_;
    const Vec4 straight = glm::clamp(Vec4{tinted.r, tinted.g, tinted.b, tinted.a}, 0.f, 1.f);
    // Premultiplies, then adds a half because the conversion to bytes cuts off fractions: red at
    // half opacity becomes 128, 0, 0, 128.
    const glm::u8vec4 bytes{Vec4{Vec3{straight} * straight.a, straight.a} * kOpaque + 0.5f};
    return {gridToScreen_ * Vec3{gridPoint, 1}, uv, {bytes.r, bytes.g, bytes.b, bytes.a}};
}

void CanvasRenderer::AddQuad(const gl::Texture& texture, const std::array<PaintVertex, 4>& corners) {
    batch_.Add(texture, std::array{corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]});
}

void CanvasRenderer::AddTile(const Atlas::Tile& tile, const Box& onGrid, Color color) {
    // The grid's y axis points up while a tile's rows run down, so the lower edge takes the tile's
    // last row.
    AddQuad(*tile.texture, {Corner(onGrid.min, tile.Uv({0, tile.size.y}), color),
                            Corner({onGrid.max.x, onGrid.min.y}, tile.Uv(tile.size), color),
                            Corner(onGrid.max, tile.Uv({tile.size.x, 0}), color),
                            Corner({onGrid.min.x, onGrid.max.y}, tile.Uv({0, 0}), color)});
}

void CanvasRenderer::DrawShape(const Box& box, const Shape& shape, Color top, Color bottom) {
    const Box edge{glm::round(ToGrid(box.min)), glm::round(ToGrid(box.max))};
    const float shortSide = std::min(edge.Size().x, edge.Size().y);
    if (shortSide <= 0 || (top.a <= 0 && bottom.a <= 0)) return;

    // The radius stops at half the short side, where opposite curves meet. A stroke that rounds to
    // 0 pixels is still drawn 1 wide.
    const Shape scaled{std::min(RoundToHalf(shape.radius * gridScale_), shortSide / 2),
                       shape.stroke > 0 ? std::max(1.f, std::round(shape.stroke * gridScale_)) : 0,
                       RoundToHalf(shape.blur * gridScale_)};
    const Atlas::Key key = Atlas::CornerKey{scaled.radius, scaled.stroke, scaled.blur};
    const Atlas::Tile* tile = atlas_.Find(key);
    if (!tile) tile = &atlas_.Add(key, RasteriseCorner(scaled));

    // Nine slices: the one corner mirrored four ways, and its last texels stretched between them.
    const Box outer = edge.Grown(Spread(scaled));
    // Stopping one texel short keeps a blending lookup between the tile's last two texels instead
    // of reaching its neighbour. In a box too small for that, the slices meet in the middle.
    const Vec2 reach = glm::min(tile->size - 1.f, outer.Size() / 2.f);
    const std::array<Vec2, 4> cuts{outer.min, outer.min + reach, outer.max - reach, outer.max};
    const std::array<Vec2, 4> texels{Vec2{0}, reach, reach, Vec2{0}};
    const auto corner = [&](int x, int y) {
        const Color color = Mix(bottom, top, (cuts[y].y - outer.min.y) / outer.Size().y);
        return Corner({cuts[x].x, cuts[y].y}, tile->Uv({texels[x].x, texels[y].y}), color);
    };
    // A stroke's middle slice has no coverage, so it can go. A hollow shape loses its middle just
    // while the brush is fully opaque.
    const bool skipsMiddle = shape.stroke > 0 || (shape.isHollow && tint_.a >= 1);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (skipsMiddle && x == 1 && y == 1) continue;
            AddQuad(*tile->texture, {corner(x, y), corner(x + 1, y), corner(x + 1, y + 1), corner(x, y + 1)});
        }
    }
}

const Atlas::Tile& CanvasRenderer::PictureTile(const Picture& picture, Vec2 fitWithin, bool isSilhouette) {
    const glm::ivec2 size{glm::round(fitWithin)};
    const Atlas::Key key = Atlas::PictureKey{picture.path, size.x, size.y, isSilhouette};
    const Atlas::Tile* tile = atlas_.Find(key);
    return tile ? *tile : atlas_.Add(key, pictures_(picture, size, isSilhouette));
}

void CanvasRenderer::DrawPicture(const Box& box, const Picture& picture, Color tint) {
    const Vec2 room = box.Size() * gridScale_;
    if (room.x < 1 || room.y < 1 || tint.a <= 0) return;
    // Black leaves only the shape, which must then be wholly black: no shadow or see-through part in it.
    const Color inked = tint * tint_;
    const bool isSilhouette = inked.r <= 0 && inked.g <= 0 && inked.b <= 0;
    const Atlas::Tile& tile = PictureTile(picture, room, isSilhouette);
    // The picture may fill less of the box than the room offered, so it is centred by its own
    // size.
    const Vec2 corner = glm::round(ToGrid(box.Centre()) - tile.size / 2.f);
    // Takes the plain tint, not the inked one, because Corner multiplies the brush's tint in;
    // otherwise it would count twice.
    AddTile(tile, {corner, corner + tile.size}, tint);
}

void CanvasRenderer::DrawSprite(const PlacedSprite& sprite) {
    const float side = std::max(sprite.box.Size().x, sprite.box.Size().y);
    if (side < 1) return;

    // Sprites change size with every move of the camera, so they come in a few sizes and are scaled down.
    const float step = std::ceil(std::log2(std::min(side, screenSize_.y)) * kSpriteSizesPerDoubling);
    const float madeSide = std::exp2(step / kSpriteSizesPerDoubling);
    const Atlas::Tile& tile = PictureTile(sprite.picture, Vec2{madeSide});
    // Scales by the rounded size that PictureTile asked for: a tile of 102 by 51 for a side of 100
    // ends up 100 by 50.
    const Vec2 half = tile.size * (side / std::round(madeSide) / 2);
    AddTile(tile, {sprite.box.Centre() - half, sprite.box.Centre() + half}, sprite.tint);
}

void CanvasRenderer::DrawGlyph(Vec2 pen, const Glyph& glyph, Color color) {
    const Vec2 place = ToGrid(pen);
    // The pen moves in quarter pixels sideways but whole ones upwards. An x of 10.3 becomes 10.25,
    // so the glyph is rasterised with a shift of 0.25 and its tile still sits on whole pixel 10.
    const float x = std::round(place.x * kPenSteps) / kPenSteps;
    const float shift = glm::fract(x);
    const Glyph scaled{glyph.character, glyph.weight, glyph.size * gridScale_, glyph.outline * gridScale_};

    const Atlas::Key key =
        Atlas::GlyphKey{scaled.character, scaled.weight, scaled.size, scaled.outline, shift};
    const Atlas::Tile* tile = atlas_.Find(key);
    if (!tile) {
        const GlyphImage image = fonts_.Rasterise(scaled, shift);
        tile = &atlas_.Add(key, image.bitmap, image.topLeft);
    }
    const Vec2 corner = Vec2{x - shift, std::round(place.y) - tile->size.y} + tile->offset;
    AddTile(*tile, {corner, corner + tile->size}, color);
}

void CanvasRenderer::DrawTriangles(const std::shared_ptr<const Bitmap>& texture,
                                   std::span<const PaintVertex> corners, const Box& clip) {
    // The clip holds for a whole flush, so what was batched earlier has to go out first,
    // unclipped. The corners keep their positions and colours: neither the brush's tint nor its
    // grid is applied.
    batch_.Flush();
    const Atlas::Tile* tile = atlas_.Find(texture);
    if (!tile) tile = &atlas_.Add(texture, *texture);

    std::vector<PaintVertex> mapped{corners.begin(), corners.end()};
    // From fractions of the texture to its place in the atlas: 0.5, 0.5 in a tile of 64 by 32 is
    // texel 32, 16.
    for (PaintVertex& corner : mapped) corner.uv = tile->Uv(corner.uv * tile->size);
    batch_.Add(*tile->texture, mapped);
    batch_.Flush(clip);
}

}  // namespace qm
