#pragma once

#include "engine/core/action.hpp"
#include "foundation/scene_service.hpp"

namespace qm {

/// Events: passes the application's pause, resume and quit notices on. Until Init they do nothing.
class Ev : public SceneService<Ev> {
public:
    void Init(Action pauseAc, Action restartAc, Action quitAc) {
        pauseAc_ = std::move(pauseAc);
        restartAc_ = std::move(restartAc);
        quitAc_ = std::move(quitAc);
    }

    /// Takes how long the machine slept with the game in front, for which a desktop gives no pause notice.
    std::function<void(TimeSpan)> sleptAc;

    static void Do(const Action& action) { CallIfSet(action); }

private:
    void OnPause(bool isPaused) override { Do(isPaused ? pauseAc_ : restartAc_); }
    void OnSlept(TimeSpan span) override { CallIfSet(sleptAc, span); }
    void OnQuit() override { Do(quitAc_); }

    Action pauseAc_;
    Action restartAc_;
    Action quitAc_;
};

}  // namespace qm
