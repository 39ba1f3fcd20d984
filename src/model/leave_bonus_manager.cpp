/*
 * Measures the time away from the stored quit stamp, a pause or a sleep, and passes it in whole
 * seconds to Bonus, which pays it and stamps anew.
 */
#include "model/leave_bonus_manager.hpp"

#include <utility>

#include "foundation/application_events.hpp"
#include "foundation/time_manager.hpp"
#include "model/ability_manager.hpp"
#include "model/data.hpp"

namespace qm {

void LbMng::Init() {
    hasPlayBegun_ = true;
    Ev::Ins().Init([this] { Pause(); }, [this] { Restart(); }, [this] { Quit(); });
    Ev::Ins().sleptAc = [this](TimeSpan span) { Bonus(WholeSeconds(span)); };

    const Tm& quit = Data::Ins().QuitTime;
    if (quit.Get(false).IsUnset()) return;
    const TmMng& clock = TmMng::Ins();
    // Network time is used only if both ends have it; mixing the clocks would count their
    // difference as time away.
    const bool isNetTime = clock.IsNetTime() && quit.IsNetTime();
    Bonus(WholeSeconds((isNetTime ? clock.NetNow() : clock.LclNow()) - quit.Get(isNetTime)));
}

void LbMng::Pause() {
    if (pauseTime_) return;
    // Has to come first: once pauseTime_ is set, StampQuitTime does nothing.
    StampQuitTime();
    pauseTime_ = TmMng::Ins().LclNow();
}

void LbMng::Restart() {
    // Clears pauseTime_ before Bonus runs, whose stamp would otherwise be skipped.
    if (const auto pausedAt = std::exchange(pauseTime_, {}))
        Bonus(WholeSeconds(TmMng::Ins().LclNow() - *pausedAt));
}

void LbMng::Bonus(std::int64_t elapsedTime) {
    AbMng::Ins().LeaveBonus(elapsedTime);
    // Committed with the payment, so the same time is never paid again.
    StampQuitTime();
}

void LbMng::StampQuitTime() {
    if (hasPlayBegun_ && !pauseTime_) Data::Ins().SetQuitTime();
}

}  // namespace qm
