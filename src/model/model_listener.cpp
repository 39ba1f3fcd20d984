/*
 * Looks the listener up in the run at each call and turns a missing one into an exception.
 */
#include "model/model_listener.hpp"

#include <stdexcept>

#include "foundation/run.hpp"

namespace qm {

ModelListener& ModelListener::Current() {
    auto* listener = Run::Find<ModelListener>();
    if (!listener) throw std::logic_error{"The run has no model listener"};
    return *listener;
}

}  // namespace qm
