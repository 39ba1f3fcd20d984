#pragma once

#include <string>

#include "engine/core/color.hpp"
#include "engine/core/log.hpp"

namespace qm {

QM_NAMED_ENUM(LogFilter, All, Log, Warning, Error);

/// One message in the log console.
struct LogData {
    std::string condition;
    std::string stackTrace;
    LogType type = LogType::Log;

    [[nodiscard]] std::string ToString() const;
};

[[nodiscard]] LogFilter GetFilter(LogType type);
[[nodiscard]] Color GetContentColor(LogFilter filter);

/// The calls that led here, a line each: the program file and the offset in it, as addr2line takes them.
[[nodiscard]] std::string StackTrace();

}  // namespace qm
