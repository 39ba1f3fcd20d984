/*
 * Eight threads write warnings and plain lines at once while the log is off; the captured standard
 * error must then hold the warnings alone, unbroken and in order within each thread.
 */
#include "engine/core/log.hpp"

#include <cstdio>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "support/log_recorder.hpp"

namespace qm {
namespace {

/// Switches the log off for a test, and on again after it, as a run leaves it.
struct LogSwitchedOff {
    LogSwitchedOff() { Log::SetEnabled(false); }
    LogSwitchedOff(const LogSwitchedOff&) = delete;
    LogSwitchedOff& operator=(const LogSwitchedOff&) = delete;
    ~LogSwitchedOff() { Log::SetEnabled(true); }
};

TEST(Log, WhileOffItDropsTheDevelopersLinesButPrintsEveryWarningWhole) {
    constexpr int kThreads = 8;
    constexpr int kLinesEach = 200;
    const LogRecorder developers;
    const LogSwitchedOff off;
    testing::internal::CaptureStderr();
    {
        // A jthread joins when destroyed, so the end of this block waits for the writers before
        // the output is read.
        std::vector<std::jthread> writers;
        for (int thread = 0; thread < kThreads; ++thread) {
            writers.emplace_back([thread] {
                for (int line = 0; line < kLinesEach; ++line) {
                    const std::string text =
                        "thread " + std::to_string(thread) + " line " + std::to_string(line);
                    Log::Write(text, LogType::Warning);
                    Log::Write(text);
                }
            });
        }
    }
    std::istringstream printed{testing::internal::GetCapturedStderr()};

    std::vector<int> linesOf(kThreads);
    for (std::string line; std::getline(printed, line);) {
        int thread = -1;
        int number = -1;
        // sscanf ignores whatever follows the second number, so the line is also rebuilt and
        // compared whole below.
        ASSERT_EQ(std::sscanf(line.c_str(), "[Warning] thread %d line %d", &thread, &number), 2) << line;
        ASSERT_TRUE(thread >= 0 && thread < kThreads) << line;
        EXPECT_EQ(line, "[Warning] thread " + std::to_string(thread) + " line " + std::to_string(number));
        EXPECT_EQ(number, linesOf.at(static_cast<std::size_t>(thread))++) << line;
    }
    EXPECT_THAT(linesOf, testing::Each(kLinesEach));
    EXPECT_THAT(developers.lines, testing::IsEmpty());
}

}  // namespace
}  // namespace qm
