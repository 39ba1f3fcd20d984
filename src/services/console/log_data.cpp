/*
 * Turns a log message into what the console shows and exports: its filter, its colour, its text
 * and the calls behind it.
 */
#include "services/console/log_data.hpp"

#include <array>
#include <cstdlib>
#include <span>

#include <execinfo.h>

#include "engine/core/c_handle.hpp"
#include "foundation/convert.hpp"
#include "foundation/format.hpp"

namespace qm {

std::string LogData::ToString() const {
    return Format("Type:{0} \nCondition:{1} \nStackTrace:{2}", Cvt::EnumLabel(type), condition, stackTrace);
}

LogFilter GetFilter(LogType type) {
    switch (type) {
        case LogType::Error:
        case LogType::Assert:
        case LogType::Exception: return LogFilter::Error;
        case LogType::Warning: return LogFilter::Warning;
        case LogType::Log: return LogFilter::Log;
    }
    // Reached only by a value that is none of the types above; its colour is then white.
    return LogFilter::All;
}

Color GetContentColor(LogFilter filter) {
    if (filter == LogFilter::Error) return Color::FromBytes(255, 0, 0);
    if (filter == LogFilter::Warning) return Color::FromBytes(255, 255, 0);
    return Color::FromBytes(255, 255, 255);
}

std::string StackTrace() {
    constexpr int kDeepest = 32;
    std::array<void*, kDeepest> addresses{};
    const int depth = backtrace(addresses.data(), kDeepest);
    // The lines share one allocation, so a single `free` releases them all. It is null when memory
    // runs out, and the trace is then empty.
    const CHandle<char*, std::free> lines{backtrace_symbols(addresses.data(), depth)};

    std::string text;
    for (const char* line : std::span(lines.get(), lines ? depth : 0)) text.append(line).push_back('\n');
    return text;
}

}  // namespace qm
