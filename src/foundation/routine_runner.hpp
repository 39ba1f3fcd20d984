#pragma once

#include <concepts>
#include <functional>

#include "engine/core/action.hpp"
#include "engine/scene/prefab.hpp"
#include "engine/scene/routine.hpp"
#include "foundation/scene_service.hpp"

namespace qm {

template <class F>
concept Condition = std::predicate<F>;

/// The routine runner: waits, and makes and destroys nodes, for code that is no component itself. Its
/// routines end with its scene. Times are seconds of game time.
class Ic : public SceneService<Ic> {
public:
    RoutineHandle Do(Routine routine);
    /// Runs the action after `waitTime`, never within this call; with `isLoop` again and again.
    RoutineHandle Do(Action action, float waitTime = 0, bool isLoop = false);
    /// Calls the condition now, and then every `waitTime` for as long as it holds.
    RoutineHandle Do(Condition auto condition, float waitTime) {
        return Do(DoProcess(std::function<bool()>{std::move(condition)}, waitTime));
    }

    /// The routines of the two forms above, not yet started.
    static Routine DoProcess(Action action, float waitTime, bool isLoop);
    static Routine DoProcess(std::function<bool()> condition, float waitTime);

    /// Does nothing for an empty or finished handle.
    static void Stop(const RoutineHandle& routine) { routine.Stop(); }
    static void StopAndClear(RoutineHandle& routine) { std::exchange(routine, {}).Stop(); }

    /// A new copy of the template, at the root of the scene.
    Node Inst(const Prefab& prefab);
    static void Dest(const Node& node, float delay) { node.Destroy(delay); }
};

}  // namespace qm
