#pragma once

#include <filesystem>

#include "engine/platform/curl_client.hpp"
#include "engine/platform/desktop/desktop_system.hpp"
#include "engine/platform/desktop/gl_display.hpp"
#include "engine/platform/desktop/sdl_audio.hpp"
#include "engine/platform/desktop/sdl_input.hpp"
#include "engine/platform/desktop/system_clock.hpp"
#include "engine/platform/opening_audio.hpp"
#include "engine/platform/platform.hpp"
#include "engine/platform/secure_random.hpp"

namespace qm {

/// The real machine: a window, a sound card if there is one, the network and the system's clocks.
class DesktopPlatform : public Platform {
public:
    /// Throws, with a message for ReportFatalError, when the data folder, the save, a display or OpenGL ES
    /// cannot be had.
    DesktopPlatform(const std::filesystem::path& dataFolder, const std::filesystem::path& assetFolder)
        : folder_{dataFolder}, audio_{[assetFolder] { return OpenAudioOnPassingThread(assetFolder); }} {
        display_.Window().SetIcon(assetFolder / "Img/Icon.svg");
    }

    PreferenceStore& Store() override { return store_; }
    ClockDevice& Clock() override { return clock_; }
    HttpClient& Http() override { return http_; }
    AudioDevice& Audio() override { return audio_; }
    SystemServices& System() override { return system_; }
    GlDisplay& Display() override { return display_; }
    InputDevice& Events() override { return input_; }
    std::uint64_t Seed() override { return SecureRandom{}(); }

private:
    // The folder's lock comes first: a second game is refused before it touches the save or opens a window.
    DataFolder folder_;
    PreferenceStore store_{folder_.SaveFile()};
    SystemClock clock_{folder_.Path() / "clock"};
    CurlClient http_;
    GlDisplay display_;
    SdlInput input_{[this] { return display_.Window().Metrics(); }};
    DesktopSystem system_{folder_, display_.Window()};
    // Opened while the window comes up and the game loads.
    OpeningAudio audio_;
};

}  // namespace qm
