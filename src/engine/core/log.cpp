#include "engine/core/log.hpp"

#include <iostream>

#include "engine/core/action.hpp"

namespace qm::Log {
namespace {

bool isEnabled = true;
Callback listener;

}  // namespace

void SetEnabled(bool enabled) {
    isEnabled = enabled;
}

bool IsEnabled() {
    return isEnabled;
}

void SetCallback(Callback callback) {
    listener = std::move(callback);
}

void Write(std::string_view message, LogType type) {
    if (!isEnabled) return;
    // A player's terminal is spared the developers' running commentary.
    if (type != LogType::Log) std::cerr << '[' << EnumName(type) << "] " << message << '\n';
    CallIfSet(listener, message, type);
}

}  // namespace qm::Log
