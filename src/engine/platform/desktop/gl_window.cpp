#include "engine/platform/desktop/gl_window.hpp"

#include <cstdlib>
#include <string>
#include <string_view>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/c_handle.hpp"
#include "engine/core/freed_memory.hpp"
#include "engine/platform/desktop/sdl_subsystem.hpp"
#include "engine/platform/desktop/window_place.hpp"

namespace qm {
namespace {

constexpr const char* kNoDisplay = "Quillmere needs a display to open its window on, and found none";
constexpr const char* kNoGraphics = "Quillmere needs OpenGL ES 3.0, which the graphics driver does not offer";
constexpr glm::ivec2 kSmallestSize{480, 270};
constexpr int kIconSize = 128;

void SetHints() {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

void AskForContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // Depth and multisampling are in the renderer's own framebuffers.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

/// The part of the first display that the desktop's panels leave free, or the whole display when the system
/// does not say.
DesktopArea UsableArea() {
    SDL_Rect bounds{};
    if (SDL_GetDisplayUsableBounds(0, &bounds) != 0 && SDL_GetDisplayBounds(0, &bounds) != 0) return {};
    return {{bounds.x, bounds.y}, {bounds.w, bounds.h}};
}

/// Only once the window is there does the window manager tell how wide a frame it has drawn around it.
void FitFrame(SDL_Window* window, const DesktopArea& usable, const DesktopArea& unframed,
              glm::ivec2 largest) {
    WindowFrame frame;
    if (SDL_GetWindowBordersSize(window, &frame.before.y, &frame.before.x, &frame.after.y, &frame.after.x) !=
        0)
        return;
    const DesktopArea framed = OpeningPlace(usable, frame, largest, kSmallestSize);
    if (framed == unframed) return;
    SDL_SetWindowSize(window, framed.size.x, framed.size.y);
    SDL_SetWindowPosition(window, framed.corner.x, framed.corner.y);
}

bool IsAbsolute(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value == '/';
}

/// Without a runtime folder no Wayland display can be reached, yet its library says so on stderr before SDL
/// moves on to the next driver, and that line would stand before the game's own. While this lives, SDL
/// skips that driver, unless the player has named one.
class UnreachableWaylandSkip {
public:
    UnreachableWaylandSkip()
        : isActive_{!SDL_GetHint(SDL_HINT_VIDEODRIVER) && !std::getenv("WAYLAND_SOCKET") &&
                    !IsAbsolute("XDG_RUNTIME_DIR") && !IsAbsolute("WAYLAND_DISPLAY")} {
        if (!isActive_) return;
        std::string others;
        for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
            const std::string_view driver = SDL_GetVideoDriver(i);
            if (driver == "wayland") continue;
            if (!others.empty()) others += ',';
            others += driver;
        }
        SDL_SetHint(SDL_HINT_VIDEODRIVER, others.c_str());
    }
    UnreachableWaylandSkip(const UnreachableWaylandSkip&) = delete;
    UnreachableWaylandSkip& operator=(const UnreachableWaylandSkip&) = delete;
    ~UnreachableWaylandSkip() {
        if (isActive_) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }

    /// Whether the drivers are the ones SDL would try by itself.
    [[nodiscard]] bool IsDefaultChoice() const { return isActive_ || !SDL_GetHint(SDL_HINT_VIDEODRIVER); }

private:
    bool isActive_;
};

/// With no display to be had, SDL settles for a driver whose windows nobody can see.
bool FellBackToOffscreen(const UnreachableWaylandSkip& skip) {
    return std::string_view{SDL_GetCurrentVideoDriver()} == "offscreen" && skip.IsDefaultChoice();
}

}  // namespace

struct GlWindow::Handles {
    SdlSubsystem video{SDL_INIT_VIDEO, kNoDisplay};
    CHandle<SDL_Window, SDL_DestroyWindow> window;
    CHandle<void, SDL_GL_DeleteContext> context;
};

GlWindow::GlWindow(const WindowOptions& options) : isHidden_{options.isHidden} {
    KeepFreedMemory();
    SetHints();
    {
        const UnreachableWaylandSkip skip;
        handles_ = std::make_unique<Handles>();
        if (!isHidden_ && FellBackToOffscreen(skip)) throw std::runtime_error{kNoDisplay};
    }

    AskForContext();
    const Uint32 flags =
        SDL_WINDOW_OPENGL | (isHidden_ ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    auto& window = handles_->window;
    const glm::ivec2 largest{options.width, options.height};
    const DesktopArea usable = UsableArea();
    const bool fitsDisplay = !isHidden_ && usable.size.x > 0 && usable.size.y > 0;
    const DesktopArea place = fitsDisplay
                                  ? OpeningPlace(usable, {}, largest, kSmallestSize)
                                  : DesktopArea{{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED}, largest};
    window.reset(
        SDL_CreateWindow("Quillmere", place.corner.x, place.corner.y, place.size.x, place.size.y, flags));
    if (window) handles_->context.reset(SDL_GL_CreateContext(window.get()));
    if (!handles_->context) throw SdlError{kNoGraphics};

    if (!isHidden_) SDL_SetWindowMinimumSize(window.get(), kSmallestSize.x, kSmallestSize.y);
    if (fitsDisplay) FitFrame(window.get(), usable, place, largest);
    SDL_GL_SetSwapInterval(0);
    SDL_StopTextInput();
}

GlWindow::~GlWindow() = default;

ScreenMetrics GlWindow::Metrics() const {
    glm::ivec2 points{};
    glm::ivec2 pixels{};
    SDL_GetWindowSize(handles_->window.get(), &points.x, &points.y);
    SDL_GL_GetDrawableSize(handles_->window.get(), &pixels.x, &pixels.y);
    return {glm::max(points, 1), glm::max(pixels, 1)};
}

void GlWindow::SetIcon(const std::filesystem::path& file) {
    const CHandle<SDL_RWops, SDL_RWclose> source{SDL_RWFromFile(file.c_str(), "rb")};
    if (!source) return;
    const CHandle<SDL_Surface, SDL_FreeSurface> icon{IMG_LoadSizedSVG_RW(source.get(), kIconSize, kIconSize)};
    if (!icon) throw SdlError{"Cannot read " + file.string()};
    SDL_SetWindowIcon(handles_->window.get(), icon.get());
}

void GlWindow::Swap() {
    if (!isHidden_) SDL_GL_SwapWindow(handles_->window.get());
}

}  // namespace qm
