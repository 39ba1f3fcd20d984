/*
 * Looks the listener up in the run at each call, and throws instead of returning null.
 */
#include "scene/scene_listener.hpp"

#include <stdexcept>

#include "foundation/run.hpp"

namespace qm {

SceneListener& SceneListener::Current() {
    SceneListener* listener = Run::Find<SceneListener>();
    if (!listener) throw std::logic_error{"The run has no SceneListener"};
    return *listener;
}

}  // namespace qm
