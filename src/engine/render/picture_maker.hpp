#pragma once

#include "engine/core/bitmap.hpp"
#include "engine/core/math.hpp"
#include "engine/core/picture.hpp"
#include "engine/scene/prefab.hpp"

namespace qm {

class Assets;
class SceneRenderer;

/// Makes a picture's pixels at the size it is shown: from its SVG file, or else by drawing the template
/// of the same path, which carries a Still.
class PictureMaker {
public:
    PictureMaker(Assets& assets, SceneRenderer& renderer) : assets_{assets}, renderer_{renderer} {}

    /// As large as fits, with premultiplied alpha. The bound framebuffer and viewport are kept. A
    /// silhouette is the shape alone, in the same place, all black: see-through parts are solid in it, and
    /// shadows are left out.
    [[nodiscard]] Bitmap Make(const Picture& picture, glm::ivec2 fitWithin, bool isSilhouette = false);

private:
    [[nodiscard]] Bitmap DrawStill(const Prefab& prefab, glm::ivec2 fitWithin, bool isSilhouette);

    Assets& assets_;
    SceneRenderer& renderer_;
};

}  // namespace qm
