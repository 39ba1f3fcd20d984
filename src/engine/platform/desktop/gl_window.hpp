#pragma once

#include <filesystem>
#include <memory>

#include "engine/platform/desktop/screen_metrics.hpp"

namespace qm {

struct WindowOptions {
    /// A window that is seen opens at most this large, smaller where the display is, and is then the
    /// player's to resize; a hidden one is this size.
    int width = 1280;
    int height = 720;
    /// For drawing into captures only.
    bool isHidden = false;
};

/// A resizable window whose OpenGL ES 3.0 context is current for as long as it lives.
class GlWindow {
public:
    /// Throws, with a message for the player, when there is no display or no such context.
    explicit GlWindow(const WindowOptions& options = {});
    ~GlWindow();

    [[nodiscard]] ScreenMetrics Metrics() const;
    /// Does nothing when the SVG file is not there.
    void SetIcon(const std::filesystem::path& file);
    void Swap();

private:
    struct Handles;

    std::unique_ptr<Handles> handles_;
    bool isHidden_;
};

}  // namespace qm
