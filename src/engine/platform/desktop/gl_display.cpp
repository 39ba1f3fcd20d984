/*
 * Draws worlds through a renderer that is made at the first Draw and dropped by ForgetAssets,
 * after which the next Draw makes a new one from its world's assets.
 */
#include "engine/platform/desktop/gl_display.hpp"

#include <SDL.h>

#include "engine/platform/desktop/image_file.hpp"
#include "engine/render/renderer.hpp"
#include "engine/scene/world.hpp"

namespace qm {

GlDisplay::GlDisplay(const WindowOptions& options) : window_{options} {}

GlDisplay::~GlDisplay() = default;

Bitmap GlDisplay::Capture() {
    // This also holds after ForgetAssets, until the next Draw.
    if (!renderer_) throw std::logic_error{"Nothing has been drawn yet"};
    return renderer_->Capture();
}

void GlDisplay::Draw(World& world) {
    if (!renderer_) renderer_ = std::make_unique<Renderer>(world.GetAssets());
    renderer_->Draw(world);
}

void GlDisplay::ForgetAssets() {
    renderer_.reset();
}

void GlDisplay::SaveCapture(const std::filesystem::path& file) {
    WriteImage(Capture(), file);
}

void GlDisplay::SetVSyncCount(int count) {
    SDL_GL_SetSwapInterval(count);
}

}  // namespace qm
