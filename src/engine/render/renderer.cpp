#include "engine/render/renderer.hpp"

#include <optional>

#include "engine/render/bloom_pass.hpp"
#include "engine/render/canvas_renderer.hpp"
#include "engine/render/cover_probe.hpp"
#include "engine/render/picture_maker.hpp"
#include "engine/render/scene_renderer.hpp"
#include "engine/scene/camera.hpp"
#include "engine/scene/world.hpp"

namespace qm {

struct Renderer::Parts {
    explicit Parts(Assets& assets)
        : pictures{assets, scene}, canvases{assets, std::bind_front(&PictureMaker::Make, &pictures)} {}

    void DrawScene(const View& view) {
        if (!target || target->resolved.texture.Size() != size) target.emplace(size);
        scene.Draw(view, *target, count, true, &steps);
        if (!steps.Take()) return;
        if (const Bloom* settings = view.world.Live<Bloom>().First()) {
            bloom.Draw(target->resolved.texture, *settings, count);
        } else {
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
            glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        }
        // A software renderer would otherwise start filling the screen only when the frame is shown, after
        // the 2D layer has been put together on this thread.
        glFlush();
    }

    SceneRenderer scene;
    BloomPass bloom;
    PictureMaker pictures;
    CanvasRenderer canvases;
    std::optional<SceneTarget> target;
    FrameSteps steps;
    glm::ivec2 size{1};
    gl::DrawCount count;
};

Renderer::Renderer(Assets& assets) : parts_{std::make_unique<Parts>(assets)} {
    // Every program is made by now, so what the driver keeps for compiling more can go.
    glReleaseShaderCompiler();
}

Renderer::~Renderer() = default;

void Renderer::Draw(World& world) {
    Parts& parts = *parts_;
    parts.size = world.ScreenSize();
    parts.count = {};

    const Camera* camera = world.Live<Camera>().First();
    std::vector<PlacedSprite> sprites;
    if (camera) {
        const View view{world, camera->ViewProjection(), parts.size};
        // Until a whole frame has been drawn, one hidden beneath the interface draws only part of its scene.
        if (!parts.steps.AreAllTaken() && CoversScreen(world)) {
            parts.steps.BeginUnseen();
        } else {
            parts.steps.BeginSeen();
        }
        parts.DrawScene(view);
        parts.steps.End();
        sprites = PlaceSprites(view);
    }

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, parts.size.x, parts.size.y);
    if (!camera) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    parts.canvases.Draw(world, sprites);
}

Bitmap Renderer::Capture() const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Bitmap bitmap = gl::ReadPixels(parts_->size);
    for (std::size_t alpha = 3; alpha < bitmap.bytes.size(); alpha += Bitmap::kChannels)
        bitmap.bytes[alpha] = 255;
    return bitmap;
}

Renderer::Statistics Renderer::LastFrame() const {
    const gl::DrawCount flat = parts_->canvases.LastFrame();
    return {parts_->count.calls + flat.calls, parts_->count.triangles + flat.triangles};
}

}  // namespace qm
