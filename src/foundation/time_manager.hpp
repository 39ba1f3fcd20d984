#pragma once

#include <cstdint>

#include "engine/core/date_time.hpp"
#include "foundation/singleton.hpp"

namespace qm {

/// The time manager, the game's clock: the server's time carried forward by the local clock, or the local
/// clock alone. Neither follows changes of the device clock.
class TmMng : public Singleton<TmMng> {
public:
    void InitNet(DateTime netStartTime) { Init(true, netStartTime); }
    void InitLocal() { Init(false, {}); }
    void Init(bool isNetTime, DateTime startTime);

    [[nodiscard]] bool IsNetTime() const { return isNetTime_; }
    [[nodiscard]] DateTime LclNow() const;
    /// Whole local seconds since the clock was set.
    [[nodiscard]] std::int64_t ElapsedTime() const { return WholeSeconds(LclNow() - startTimeLcl_); }
    /// Server time, which steps in whole seconds; the unset date on local time.
    [[nodiscard]] DateTime NetNow() const;
    [[nodiscard]] DateTime Now() const { return isNetTime_ ? NetNow() : LclNow(); }
    /// Whole seconds until `time`; negative when it has passed.
    [[nodiscard]] std::int64_t DiffNow(DateTime time) const { return WholeSeconds(time - Now()); }

private:
    bool isNetTime_ = false;
    DateTime startTime_;
    DateTime startTimeLcl_;
};

}  // namespace qm
