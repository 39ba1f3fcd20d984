#pragma once

#include <filesystem>

#include "engine/platform/clock_device.hpp"

namespace qm {

/// The real clocks. Local time is the moment the machine started plus the time since, which nobody can set.
/// The first launch after a boot takes that moment from the device clock and leaves it in `anchorFile` for
/// the later ones, so setting the clock between two launches changes nothing either.
class SystemClock : public ClockDevice {
public:
    explicit SystemClock(const std::filesystem::path& anchorFile);

    [[nodiscard]] DateTime LocalNow() const override { return localBootTime_ + Uptime(); }
    [[nodiscard]] DateTime DeviceNow() const override;
    [[nodiscard]] TimeSpan Uptime() const override;
    void Sleep(TimeSpan span) override;

private:
    DateTime localBootTime_;
};

}  // namespace qm
