#include <array>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/socket.h>

#include "server/client.hpp"
#include "server/limits.hpp"

namespace qm::server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

using Connections = ServerTest;

/// Whether the server has closed the connection, after waiting up to `patience` for it to do so.
bool IsClosed(const Socket& connection, std::chrono::milliseconds patience) {
    const auto microseconds = std::chrono::microseconds{patience}.count();
    const timeval wait{.tv_sec = microseconds / 1'000'000, .tv_usec = microseconds % 1'000'000};
    setsockopt(connection.Handle, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    std::array<char, 256> reply{};
    const ssize_t size = recv(connection.Handle, reply.data(), reply.size(), 0);
    return size == 0 || (size < 0 && errno == ECONNRESET);
}

TEST_F(Connections, HundredsOfSlowOnesFromOneAddressLeaveAnHonestRequestItsAnswer) {
    constexpr int kSlow = 300;
    std::vector<std::unique_ptr<Socket>> slow;
    for (int i = 0; i < kSlow; ++i) {
        slow.push_back(std::make_unique<Socket>(client.Port, "127.0.0.2"));
        std::ignore = slow.back()->Send("POST /backup_put.php HTTP/1.1\r\nHost: te");
    }
    for (const char* from : {"127.0.0.1", "127.0.0.3"}) {
        const Client honest{.Port = client.Port, .From = from, .Patience = 1s};
        EXPECT_EQ(honest.PutBackup(kCode, kAnn, "AAAA"), 200) << from;
        EXPECT_THAT(honest.Time(), testing::StartsWith("#SUCCESS#")) << from;
    }
}

TEST_F(Connections, ARequestMustArriveWholeSoonAfterItsFirstByte) {
    const Socket dribbler(client.Port);
    const auto start = Clock::now();
    bool isClosed = false;
    // A header that never ends, a byte at a time.
    for (int byte = 0; !isClosed && Clock::now() - start < kRequestSeconds + 3s; ++byte) {
        const bool isSent = dribbler.Send(byte == 0 ? "GET /vget.php HTTP/1.1\r\nX-Slow: " : "a");
        isClosed = !isSent || IsClosed(dribbler, 250ms);
    }
    EXPECT_TRUE(isClosed);
    EXPECT_GE(Clock::now() - start, kRequestSeconds - 1s) << "an honest client has that long";
}

TEST_F(Connections, AConnectionThatSendsNothingIsClosed) {
    const Socket idle(client.Port);
    EXPECT_FALSE(IsClosed(idle, 500ms));
    bool isClosed = false;
    for (int wait = 0; !isClosed && wait < 2 * kRequestSeconds.count(); ++wait) isClosed = IsClosed(idle, 1s);
    EXPECT_TRUE(isClosed);
}

}  // namespace
}  // namespace qm::server
