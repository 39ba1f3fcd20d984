#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "server/client.hpp"
#include "server/limits.hpp"

namespace qm::server {
namespace {

using namespace std::chrono_literals;

using Threads = ServerTest;

/// The threads of this process, where the server runs.
std::set<std::string> ThreadIds() {
    std::set<std::string> ids;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
        ids.insert(entry.path().filename());
    }
    return ids;
}

/// Connections from several addresses that have each begun a request and wait, so that each holds a thread.
std::vector<std::unique_ptr<Socket>> Burst(int port, int count) {
    std::vector<std::unique_ptr<Socket>> burst;
    for (int i = 0; i < count; ++i) {
        burst.push_back(std::make_unique<Socket>(port, fmt::format("127.0.4.{}", 1 + i % 4)));
        std::ignore = burst.back()->Send("GET /vget.php HTTP/1.1\r\nHost: te");
    }
    return burst;
}

/// Waits until the process has at least that many threads, for a while.
std::set<std::string> AwaitThreads(std::size_t count) {
    std::set<std::string> ids = ThreadIds();
    for (int wait = 0; wait < 500 && ids.size() < count; ++wait) {
        std::this_thread::sleep_for(10ms);
        ids = ThreadIds();
    }
    return ids;
}

TEST_F(Threads, ABurstOfConnectionsFindsTheThreadsThatTheLastOneLeft) {
    // Beyond 256 connections at once, the threads of a burst used to end as soon as it was over, and every
    // burst started as many anew.
    constexpr int kBurst = 300;
    const std::size_t before = ThreadIds().size();
    std::set<std::string> first;
    {
        const auto burst = Burst(client.Port, kBurst);
        first = AwaitThreads(before + kBurst);
        ASSERT_GE(first.size(), before + kBurst) << "the connections were not all served at once";
    }
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // Long enough for what ends at once to have ended, well within a thread's idle while.
        std::this_thread::sleep_for(300ms);
        EXPECT_THAT(client.Time(), testing::StartsWith("#SUCCESS#"));
        const auto burst = Burst(client.Port, kBurst);
        const std::set<std::string> now = AwaitThreads(before + kBurst);
        std::vector<std::string> started;
        std::ranges::set_difference(now, first, std::back_inserter(started));
        EXPECT_LT(started.size(), kBurst / 10) << "threads started for the burst";
    }
}

}  // namespace
}  // namespace qm::server
