/*
 * Blends and trims bitmaps pixel by pixel, in floats from 0 to 255, and rounds when writing back.
 * Because alpha is premultiplied, fading a pixel scales all four channels alike.
 */
#include "engine/render/bitmap_tools.hpp"

#include <algorithm>

namespace qm {
namespace {

Vec4 Read(const std::uint8_t* pixel) {
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

void Write(std::uint8_t* pixel, Vec4 color) {
    for (int i = 0; i < Bitmap::kChannels; ++i)
        pixel[i] = static_cast<std::uint8_t>(std::min(color[i] + 0.5f, 255.f));
}

}  // namespace

void Overlay(Bitmap& base, const Bitmap& top, glm::ivec2 corner, Color tint) {
    const Vec4 factor = Vec4{tint.r, tint.g, tint.b, 1} * tint.a;
    // Clips to the base: with a corner at x = -3, drawing starts at base column 0 and top column
    // 3.
    const glm::ivec2 first = glm::max(corner, 0);
    const glm::ivec2 end = glm::min(corner + glm::ivec2{top.width, top.height}, {base.width, base.height});
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            const Vec4 color = Read(top.Pixel(x - corner.x, y - corner.y)) * factor;
            Write(base.Pixel(x, y), color + Read(base.Pixel(x, y)) * (1 - color.a / 255));
        }
    }
}

void RoundCorners(Bitmap& bitmap, float radius) {
    if (radius < 1) return;
    const Vec2 half = Vec2{bitmap.width, bitmap.height} / 2.f;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // How far the pixel's centre lies past the centre of the corner's circle; only where
            // both parts are positive can the curve cut. In a 20 by 20 bitmap with radius 4, pixel
            // (1, 0) gives (2.5, 3.5), length 4.3, and so a cover of about 0.2.
            const Vec2 beyond = glm::abs(Vec2{x, y} + 0.5f - half) - (half - radius);
            if (beyond.x <= 0 || beyond.y <= 0) continue;
            const float cover = std::clamp(radius - glm::length(beyond) + 0.5f, 0.f, 1.f);
            Write(bitmap.Pixel(x, y), Read(bitmap.Pixel(x, y)) * cover);
        }
    }
}

}  // namespace qm
