#include "engine/core/log.hpp"

#include <atomic>
#include <iostream>
#include <mutex>
#include <string>

#include "engine/core/action.hpp"

namespace qm::Log {
namespace {

std::atomic<bool> isEnabled = true;
/// Holds the callback still while it is replaced or called, and keeps lines from different threads apart. A
/// callback may write to the log itself.
std::recursive_mutex lock;
Callback listener;

}  // namespace

void SetEnabled(bool enabled) {
    isEnabled = enabled;
}

bool IsEnabled() {
    return isEnabled;
}

void SetCallback(Callback callback) {
    const std::scoped_lock hold{lock};
    listener = std::move(callback);
}

void Write(std::string_view message, LogType type) {
    const std::scoped_lock hold{lock};
    // A player's terminal is spared the developers' running commentary, but is told of every warning and
    // error, whether the log is on or not: sound, for one, opens on a thread of its own at any moment.
    if (type != LogType::Log) {
        std::string line{"["};
        line.append(EnumName(type)).append("] ").append(message).append("\n");
        std::cerr << line;
    }
    if (isEnabled) CallIfSet(listener, message, type);
}

}  // namespace qm::Log
