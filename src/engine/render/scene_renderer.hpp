#pragma once

#include "engine/render/mesh_pass.hpp"
#include "engine/render/particle_pass.hpp"
#include "engine/render/shadow_pass.hpp"
#include "engine/render/water_pass.hpp"

namespace qm {

/// Where a 3D scene is drawn: multisampled, with depth, and then resolved into a texture.
struct SceneTarget {
    explicit SceneTarget(glm::ivec2 size);

    gl::Target resolved;
    gl::Renderbuffer color;
    gl::Renderbuffer depth;
    gl::Framebuffer multisampled;
};

/// Draws the 3D part of a view: models, sea, shadows and weather.
class SceneRenderer {
public:
    /// Leaves the picture in `target.resolved`, with premultiplied alpha, bound for reading. A world that is
    /// drawn only once says so, and what is kept for drawing the other again is left alone.
    void Draw(const View& view, const SceneTarget& target, gl::DrawCount& count, bool isDrawnAgain = true);

private:
    MeshPass meshes_;
    WaterPass water_;
    ShadowPass shadows_;
    ParticlePass particles_;
};

}  // namespace qm
