#include "engine/render/scene_renderer.hpp"

#include <GLES3/gl32.h>

#include "engine/core/freed_memory.hpp"

namespace qm {
namespace {

/// Every OpenGL ES 3.0 driver offers this many.
constexpr int kSamples = 4;
/// Frames after the first in which the still models must look the same before their picture is made.
constexpr int kSteadyFrames = 2;

void Attach(const gl::Renderbuffer& buffer, GLenum attachment, GLenum format, glm::ivec2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
}

void Bind(const MultisampledTarget& target) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer.Id());
    glViewport(0, 0, target.size.x, target.size.y);
}

void Clear() {
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

/// Clears what lies above and to the right of `extent`.
void ClearBeyond(glm::ivec2 extent, glm::ivec2 size) {
    glEnable(GL_SCISSOR_TEST);
    for (const auto& [corner, end] : {std::pair{glm::ivec2{0, extent.y}, size},
                                      std::pair{glm::ivec2{extent.x, 0}, glm::ivec2{size.x, extent.y}}}) {
        if (end.x <= corner.x || end.y <= corner.y) continue;
        glScissor(corner.x, corner.y, end.x - corner.x, end.y - corner.y);
        Clear();
    }
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace

MultisampledTarget::MultisampledTarget(glm::ivec2 pixels) : size{pixels} {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    Attach(color, GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
    Attach(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size);
}

void MultisampledTarget::CopyTo(const MultisampledTarget& other) const {
    for (const auto& [from, to] : {std::pair{&color, &other.color}, std::pair{&depth, &other.depth}}) {
        glCopyImageSubData(from->Id(), GL_RENDERBUFFER, 0, 0, 0, 0, to->Id(), GL_RENDERBUFFER, 0, 0, 0, 0,
                           size.x, size.y, 1);
    }
}

SceneTarget::SceneTarget(glm::ivec2 size) : resolved{size}, multisampled{size} {}

void SceneRenderer::Draw(const View& view, const SceneTarget& target, gl::DrawCount& count, bool isDrawnAgain,
                         FrameSteps* steps) {
    glDisable(GL_SCISSOR_TEST);
    bool isSeaDrawn = false;
    TakeSteps(
        steps,
        [&] {
            meshes_.Gather(view, isDrawnAgain);
            if (view.water) water_.MapShores(view, count);
        },
        [&] {
            glEnable(GL_DEPTH_TEST);
            glEnable(GL_CULL_FACE);
            glFrontFace(GL_CW);
            glDisable(GL_BLEND);
            isSeaDrawn = DrawKept(view, target, count);
        },
        [&] { meshes_.DrawMoving(view, count); },
        // At rest the sea comes after the models, so that its costly pixels are only worked out where seen.
        [&] {
            if (view.water && !isSeaDrawn) water_.Draw(view, count);
        },
        [&] {
            glDepthMask(GL_FALSE);
            glEnable(GL_BLEND);
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            shadows_.Draw(view, count);
        },
        [&] { meshes_.DrawVeils(view, count); },
        [&] {
            glDisable(GL_CULL_FACE);
            particles_.Draw(view, count);
        },
        [&] {
            glDisable(GL_DEPTH_TEST);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.resolved.framebuffer.Id());
            glBlitFramebuffer(0, 0, view.size.x, view.size.y, 0, 0, view.size.x, view.size.y,
                              GL_COLOR_BUFFER_BIT, GL_NEAREST);
            target.resolved.Bind();
        });
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
}

bool SceneRenderer::DrawKept(const View& view, const SceneTarget& target, gl::DrawCount& count) {
    if (!canCopy_) canCopy_ = gl::CanCopyImages();
    const std::optional<MeshPass::KeptLook> look = *canCopy_ ? meshes_.LookOfKept(view) : std::nullopt;
    // A world drawn only once keeps nothing, and leaves the other's look alone.
    if (look) steadyFrames_ = std::exchange(lastLook_, look) == look ? steadyFrames_ + 1 : 0;
    // Only a look that lasts is worth a picture: while the view moves, one would be made only to be copied a
    // frame or two, so its memory goes back until the view stops.
    if (!look || steadyFrames_ < kSteadyFrames) {
        if (look && still_ && still_->look.viewProjection != look->viewProjection) still_.reset();
        Bind(target.multisampled);
        Clear();
        water_.ForgetWhereItShows();
        // Drawn in full, the sea's many pixels are filled while the models' many corners are set up.
        if (view.water) {
            water_.Draw(view, count);
            glFlush();
        }
        meshes_.DrawKept(view, count);
        return view.water;
    }

    if (!still_ || still_->look != *look) {
        // The picture holds only the part of the screen that the models may reach, from its lower left
        // corner, so that the view is the same in both and they come out sample for sample alike.
        const glm::ivec2 extent = meshes_.KeptExtent(view);
        if (!still_ || still_->picture.size != extent) {
            still_.reset();
            // Far less is needed from here on than while everything was drawn in every frame.
            GiveBackFreedMemory();
            still_.emplace(extent);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, still_->picture.framebuffer.Id());
        glViewport(0, 0, view.size.x, view.size.y);
        Clear();
        meshes_.DrawKept(view, count);
        still_->look = *look;
        if (view.water) water_.AskWhereItShows(view);
    }
    Bind(target.multisampled);
    still_->picture.CopyTo(target.multisampled);
    ClearBeyond(still_->picture.size, view.size);
    // What moves can only hide more of the sea.
    if (view.water) water_.AskAboutNextRow(view);
    return false;
}

}  // namespace qm
