#pragma once

#include <optional>

#include "engine/render/frame_steps.hpp"
#include "engine/render/mesh_pass.hpp"
#include "engine/render/particle_pass.hpp"
#include "engine/render/shadow_pass.hpp"
#include "engine/render/water_pass.hpp"

namespace qm {

/// Colour and depth, with several samples a pixel.
struct MultisampledTarget {
    explicit MultisampledTarget(glm::ivec2 pixels);

    /// Into the lower left corner of a target at least as large, sample for sample.
    void CopyTo(const MultisampledTarget& other) const;

    glm::ivec2 size;
    gl::Renderbuffer color;
    gl::Renderbuffer depth;
    gl::Framebuffer framebuffer;
};

/// Where a 3D scene is drawn: multisampled, with depth, and then resolved into a texture.
struct SceneTarget {
    explicit SceneTarget(glm::ivec2 size);

    gl::Target resolved;
    MultisampledTarget multisampled;
};

/// Draws the 3D part of a view: models, sea, shadows and weather.
class SceneRenderer {
public:
    /// Leaves the picture in `target.resolved`, with premultiplied alpha, bound for reading. A world that is
    /// drawn only once says so, and what is kept for drawing the other again is left alone. With `steps`,
    /// the drawing may stop part of the way.
    void Draw(const View& view, const SceneTarget& target, gl::DrawCount& count, bool isDrawnAgain = true,
              FrameSteps* steps = nullptr);

private:
    /// The kept meshes as last drawn, so that frames in which nothing of them changes copy them instead.
    /// The picture covers the part of the screen that they may reach.
    struct Still {
        explicit Still(glm::ivec2 size) : picture{size} {}

        MultisampledTarget picture;
        MeshPass::KeptLook look;
    };

    /// Whether it drew the sea too.
    bool DrawKept(const View& view, const SceneTarget& target, gl::DrawCount& count);

    MeshPass meshes_;
    WaterPass water_;
    ShadowPass shadows_;
    ParticlePass particles_;
    std::optional<Still> still_;
    std::optional<MeshPass::KeptLook> lastLook_;
    int steadyFrames_ = 0;
    std::optional<bool> canCopy_;
};

}  // namespace qm
