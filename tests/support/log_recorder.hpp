#pragma once

#include <string>
#include <vector>

#include "engine/core/log.hpp"

namespace qm {

/// Collects the log's lines while it lives.
struct LogRecorder {
    LogRecorder() {
        Log::SetCallback([this](std::string_view message, LogType) { lines.emplace_back(message); });
    }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;
    ~LogRecorder() { Log::SetCallback({}); }

    std::vector<std::string> lines;
};

}  // namespace qm
