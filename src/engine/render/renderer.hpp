#pragma once

#include <memory>

#include "engine/core/bitmap.hpp"

namespace qm {

class Assets;
class World;

/// Draws a world to the window: the 3D scene, its bloom, its sprites, then the canvases. It needs a
/// current OpenGL ES 3.0 context for as long as it lives.
class Renderer {
public:
    struct Statistics {
        int drawCalls;
        int triangles;
    };

    explicit Renderer(Assets& assets);
    ~Renderer();

    void Draw(World& world);
    /// What the last Draw drew; to be called before the buffers are swapped.
    [[nodiscard]] Bitmap Capture() const;
    [[nodiscard]] Statistics LastFrame() const;

private:
    struct Parts;

    std::unique_ptr<Parts> parts_;
};

}  // namespace qm
