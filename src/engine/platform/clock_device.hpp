#pragma once

#include "engine/core/date_time.hpp"
#include "engine/core/interface.hpp"

namespace qm {

/// The machine's clocks.
class ClockDevice : public Interface {
public:
    /// Local time that ignores changes of the device clock and keeps counting through suspend.
    [[nodiscard]] virtual DateTime LocalNow() const = 0;
    /// Local time as the device shows it, changes and all.
    [[nodiscard]] virtual DateTime DeviceNow() const = 0;
    /// Time since an arbitrary start, for measuring frames.
    [[nodiscard]] virtual TimeSpan Uptime() const = 0;

    virtual void Sleep(TimeSpan span) = 0;
};

}  // namespace qm
