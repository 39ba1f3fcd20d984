#include "engine/render/scene_renderer.hpp"

namespace qm {
namespace {

/// Every OpenGL ES 3.0 driver offers this many.
constexpr int kSamples = 4;

void Attach(const gl::Renderbuffer& buffer, GLenum attachment, GLenum format, glm::ivec2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
}

}  // namespace

SceneTarget::SceneTarget(glm::ivec2 size) : resolved{size} {
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled.Id());
    Attach(color, GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
    Attach(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size);
}

void SceneRenderer::Draw(const View& view, const SceneTarget& target, gl::DrawCount& count,
                         bool isDrawnAgain) {
    glDisable(GL_SCISSOR_TEST);
    meshes_.Gather(view, isDrawnAgain);
    if (view.water) water_.MapShores(view, count);

    glBindFramebuffer(GL_FRAMEBUFFER, target.multisampled.Id());
    glViewport(0, 0, view.size.x, view.size.y);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    // The sea comes after the models, so that its costly pixels are worked out only where it shows.
    meshes_.DrawSolids(view, count);
    if (view.water) water_.Draw(view, count);

    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    shadows_.Draw(view, count);
    meshes_.DrawVeils(view, count);
    glDisable(GL_CULL_FACE);
    particles_.Draw(view, count);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);

    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.resolved.framebuffer.Id());
    glBlitFramebuffer(0, 0, view.size.x, view.size.y, 0, 0, view.size.x, view.size.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    target.resolved.Bind();
}

}  // namespace qm
