#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/date_time.hpp"
#include "foundation/singleton.hpp"

namespace qm {

/// The leave bonus (Lb) manager: measures the time away and has it paid exactly once.
class LbMng : public Singleton<LbMng> {
public:
    /// Play begins: pays for the time since the last quit, and follows pause, resume and quit from now on.
    void Init();

    void Pause();
    /// Pays for the pause, if there was one.
    void Restart();
    void Quit() { StampQuitTime(); }
    void Bonus(std::int64_t elapsedTime);

    /// Goes with the 5-second save, so that a killed game is not paid for time that was played. Before play
    /// begins and during a pause it does nothing: the stored stamp then marks time that is still owed.
    void StampQuitTime();

private:
    bool hasPlayBegun_ = false;
    std::optional<DateTime> pauseTime_;
};

}  // namespace qm
