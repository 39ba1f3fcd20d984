#pragma once

#include <functional>
#include <utility>

namespace qm {

using Action = std::function<void()>;

/// Calls a callback unless it is empty.
template <class... Parameters, class... Arguments>
void CallIfSet(const std::function<void(Parameters...)>& callback, Arguments&&... arguments) {
    if (callback) callback(std::forward<Arguments>(arguments)...);
}

}  // namespace qm
