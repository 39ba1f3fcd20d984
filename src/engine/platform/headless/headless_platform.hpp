#pragma once

#include <memory>

#include "engine/platform/headless/headless_devices.hpp"
#include "engine/platform/headless/scripted_http.hpp"

namespace qm {

/// A machine with no window, sound or network, whose time and luck are set by whoever drives it. Only the
/// store is real. Give its display a hidden GlDisplay to draw for real.
class HeadlessPlatform : public Platform {
public:
    explicit HeadlessPlatform(const std::filesystem::path& dataFolder) : folder_{dataFolder} { Restart(); }

    /// The seed of the next run; each run takes the one after.
    std::uint64_t seed = 1;

    /// Loses what the end of a process loses: uncommitted writes, open requests, unread events and the pause.
    /// No engine may be using the platform.
    void Restart() {
        store_.reset();
        store_ = std::make_unique<PreferenceStore>(folder_.SaveFile());
        http_.DropOpenRequests();
        std::ignore = events_.Poll();
        audio_.SetPaused(false);
    }

    PreferenceStore& Store() override { return *store_; }
    ManualClock& Clock() override { return clock_; }
    ScriptedHttp& Http() override { return http_; }
    RecordedAudio& Audio() override { return audio_; }
    RecordedSystem& System() override { return system_; }
    RecordedDisplay& Display() override { return display_; }
    QueuedEvents& Events() override { return events_; }
    std::uint64_t Seed() override { return seed++; }

private:
    DataFolder folder_;
    std::unique_ptr<PreferenceStore> store_;
    ManualClock clock_;
    ScriptedHttp http_;
    RecordedAudio audio_;
    RecordedSystem system_{folder_};
    RecordedDisplay display_;
    QueuedEvents events_;
};

}  // namespace qm
