/*
 * Joins a window and a renderer into the display device that the game draws on. A frame takes Draw
 * and then Present, which swaps the window's buffers.
 */
#pragma once

#include <memory>

#include "engine/core/bitmap.hpp"
#include "engine/platform/desktop/gl_window.hpp"
#include "engine/platform/display_device.hpp"
#include "engine/render/renderer.hpp"

namespace qm {

/// A window that the renderer draws into.
class GlDisplay : public DisplayDevice {
public:
    explicit GlDisplay(const WindowOptions& options = {});
    ~GlDisplay() override;

    [[nodiscard]] GlWindow& Window() { return window_; }
    /// What was last drawn.
    [[nodiscard]] Bitmap Capture();

    [[nodiscard]] Renderer::Statistics LastFrame() const { return renderer_->LastFrame(); }

    [[nodiscard]] Vec2 Size() const override { return window_.Metrics().pixels; }
    void Draw(World& world) override;
    void Present() override { window_.Swap(); }
    void ForgetAssets() override;
    void SaveCapture(const std::filesystem::path& file) override;
    void SetVSyncCount(int count) override;

private:
    // Declared before the renderer and so destroyed after it: the renderer goes while the window's
    // OpenGL context is still there.
    GlWindow window_;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace qm
