#pragma once

#include "engine/core/bitmap.hpp"
#include "engine/core/color.hpp"
#include "engine/core/math.hpp"

/// Work on bitmaps with premultiplied alpha.
namespace qm {

/// Lays `top` over `base` with its upper left at `corner`; what sticks out is dropped.
void Overlay(Bitmap& base, const Bitmap& top, glm::ivec2 corner, Color tint = {});

void RoundCorners(Bitmap& bitmap, float radius);

}  // namespace qm
