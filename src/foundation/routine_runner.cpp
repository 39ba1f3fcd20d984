/*
 * Starts routines and instantiates prefabs through the world of this component; the Action and
 * condition forms are first wrapped into a Routine by DoProcess.
 */
#include "foundation/routine_runner.hpp"

#include "engine/scene/world.hpp"

namespace qm {

RoutineHandle Ic::Do(Routine routine) {
    return GetWorld().Routines().Start(Owner(), std::move(routine));
}

RoutineHandle Ic::Do(Action action, float waitTime, bool isLoop) {
    return Do(DoProcess(std::move(action), waitTime, isLoop));
}

Routine Ic::DoProcess(Action action, float waitTime, bool isLoop) {
    while (true) {
        // Waiting comes first, so even a single action is put off.
        co_await Seconds(waitTime);
        CallIfSet(action);
        if (!isLoop) co_return;
    }
}

// A condition that is false at once ends the routine without a wait.
Routine Ic::DoProcess(std::function<bool()> condition, float waitTime) {
    while (condition()) co_await Seconds(waitTime);
}

Node Ic::Inst(const Prefab& prefab) {
    return GetWorld().Instantiate(prefab);
}

}  // namespace qm
