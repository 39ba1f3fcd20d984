#pragma once

#include <cstdint>

#include "engine/platform/audio_device.hpp"
#include "engine/platform/clock_device.hpp"
#include "engine/platform/display_device.hpp"
#include "engine/platform/http_client.hpp"
#include "engine/platform/input_device.hpp"
#include "engine/platform/preference_store.hpp"
#include "engine/platform/system_services.hpp"

namespace qm {

/// Everything outside the program. This is the one seam between the desktop game and a headless one.
class Platform : public Interface {
public:
    virtual PreferenceStore& Store() = 0;
    virtual ClockDevice& Clock() = 0;
    virtual HttpClient& Http() = 0;
    virtual AudioDevice& Audio() = 0;
    virtual SystemServices& System() = 0;
    virtual DisplayDevice& Display() = 0;
    virtual InputDevice& Events() = 0;

    /// What a run seeds its random generator with.
    virtual std::uint64_t Seed() = 0;
};

}  // namespace qm
