#pragma once

#include <functional>
#include <string_view>

#include "engine/core/named_enum.hpp"

namespace qm {

QM_NAMED_ENUM(LogType, Error, Assert, Warning, Log, Exception);

/// The developer log. There is one for the process, and any thread may write to it. Its lines go to the
/// callback, and warnings and errors to stderr too, where the player sees them.
namespace Log {

using Callback = std::function<void(std::string_view message, LogType type)>;

/// While the log is off, the callback hears nothing; warnings and errors still reach stderr.
void SetEnabled(bool enabled);
[[nodiscard]] bool IsEnabled();

/// Replaces the one callback; an empty one removes it.
void SetCallback(Callback callback);

void Write(std::string_view message, LogType type = LogType::Log);

}  // namespace Log
}  // namespace qm
