#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/socket.h>

#include "server/client.hpp"
#include "server/limits.hpp"

namespace qm::server {
namespace {

using testing::StartsWith;

using Heads = ServerTest;

/// A head that never ends: its start, then the filler over and over.
struct Endless {
    const char* What;
    std::string Start;
    std::string Filler;
};

TEST_F(Heads, AnEndlessHeadIsRefusedAsItIsReadAndHoldsLittleMemory) {
    // Before its limits were kept while the head was read, each of these connections held all it sent.
    constexpr int kConnections = 32;
    constexpr std::size_t kMostSent = 4 * kKibibyte * kKibibyte;
    constexpr std::size_t kMostGrowth = 64 * kKibibyte * kKibibyte;
    const std::vector<Endless> heads = {
        {"header line", "GET /vget.php HTTP/1.1\r\nX-Island: ", "a"},
        {"request line", "GET /vget.php?island=", "a"},
        {"headers", "GET /vget.php HTTP/1.1\r\n", "X-Island: a\r\n"},
        {"lines ending in a bare LF", "GET /vget.php HTTP/1.1\r\n", std::string(60, 'a') + "\n"},
    };
    for (const Endless& head : heads) {
        SCOPED_TRACE(head.What);
        std::string filler;
        while (filler.size() < 64 * kKibibyte) filler += head.Filler;

        RestartMemoryPeak();
        const std::size_t resident = MemoryBytes("VmRSS");
        std::thread honest(
            [&] { EXPECT_THAT(client.Time(), StartsWith("#SUCCESS#")) << "an honest request meanwhile"; });
        EXPECT_EQ(FloodEndlessly(client.Port, "127.0.3", head.Start, filler, kConnections, kMostSent),
                  kConnections)
            << "the server waited for the end";
        honest.join();
        EXPECT_LT(PeakGrowth(resident), kMostGrowth);
        EXPECT_THAT(client.Time(), StartsWith("#SUCCESS#"));
    }
}

/// A line of exactly `bytes` bytes with its line break.
std::string Line(const std::string& start, std::size_t bytes, const std::string& lineBreak = "\r\n") {
    return start + std::string(bytes - start.size() - lineBreak.size(), 'a') + lineBreak;
}

/// A head of exactly `bytes` bytes: a request line of `requestLine` bytes and `headers` header lines whose
/// lengths, each within the limit of a line, are drawn at random.
std::string HeadOfSize(std::size_t bytes, std::size_t requestLine, std::size_t headers,
                       std::mt19937& random) {
    constexpr std::size_t kShortest = 16;
    std::vector<std::size_t> lengths(headers, kShortest);
    std::size_t left = bytes - requestLine - 2 - headers * kShortest;
    const auto grow = [&](std::size_t& length, std::size_t most) {
        const std::size_t added = std::min({left, most, kMaxLineBytes - length});
        length += added;
        left -= added;
    };
    for (std::size_t& length : lengths) grow(length, random() % kMaxLineBytes / headers);
    for (std::size_t& length : lengths) grow(length, kMaxLineBytes);
    EXPECT_EQ(left, 0U) << "no such head";

    const std::string target = "GET /vget.php?a=";
    const std::string version = " HTTP/1.1\r\n";
    std::string head = target + std::string(requestLine - target.size() - version.size(), 'a') + version;
    for (std::size_t i = 0; i < headers; ++i) head += Line(fmt::format("X-Pad-{}: ", i), lengths[i]);
    return head + "\r\n";
}

TEST_F(Heads, TheWholeHeadIsServedUpToItsLimitToTheByte) {
    // As docs/server.md states it, so that a bound that moves is caught.
    constexpr std::size_t kHeadBound = 16 * 1024;
    std::mt19937 random(testing::UnitTest::GetInstance()->random_seed());
    struct Shape {
        std::size_t RequestLine;
        std::size_t Headers;
    };
    std::vector<Shape> shapes = {{40, 2}, {40, kMaxHeaders}, {kMaxLineBytes, 1}, {kMaxLineBytes, 2}};
    for (int i = 0; i < 12; ++i) {
        const std::size_t requestLine = 40 + random() % (kMaxLineBytes - 40);
        // Enough headers for the head to be that long, each line within its limit.
        const std::size_t fewest = (kHeadBound + 1 - requestLine - 2 + kMaxLineBytes - 1) / kMaxLineBytes;
        shapes.push_back({requestLine, std::max<std::size_t>(fewest, 1 + random() % kMaxHeaders)});
    }
    for (const Shape& shape : shapes) {
        for (const std::size_t bytes : {kHeadBound, kHeadBound + 1}) {
            SCOPED_TRACE(fmt::format("{} bytes, request line {}, {} headers", bytes, shape.RequestLine,
                                     shape.Headers));
            const std::string head = HeadOfSize(bytes, shape.RequestLine, shape.Headers, random);
            ASSERT_EQ(head.size(), bytes);
            const Reply reply = client.Send(head);
            if (bytes <= kHeadBound) {
                EXPECT_EQ(reply.Code, 200);
            } else {
                EXPECT_NE(reply.Code, 200);
            }
        }
    }
}

TEST_F(Heads, AHeadWithinItsLimitsIsServedAndOneBeyondThemIsNot) {
    std::mt19937 random(testing::UnitTest::GetInstance()->random_seed());
    const auto below = [&](std::size_t bound) { return random() % bound; };
    const std::vector<std::size_t> lengths = {40, 200, kMaxLineBytes - 1, kMaxLineBytes, kMaxLineBytes + 1};
    const std::vector<std::size_t> counts = {1, 3, kMaxHeaders - 1, kMaxHeaders, kMaxHeaders + 1};

    int served = 0;
    for (int run = 0; run < 200; ++run) {
        // Long headers are rare, so that many heads with many headers stay within the limit of the whole.
        const auto length = [&](std::size_t oneIn) {
            return below(oneIn) == 0 ? lengths[below(lengths.size())] : lengths[below(2)];
        };
        const std::size_t requestLine = length(4);
        const std::string target = "GET /vget.php?a=";
        const std::string version = " HTTP/1.1\r\n";
        std::string head = target + std::string(requestLine - target.size() - version.size(), 'a') + version;
        bool isWithin = requestLine <= kMaxLineBytes;

        const std::size_t headers = counts[below(counts.size())];
        for (std::size_t i = 0; i < headers; ++i) {
            const std::size_t bytes = length(kMaxHeaders);
            // The library skips a line that ends in a bare LF, but it is a line of the head all the same.
            head += Line(fmt::format("X-Pad-{}: ", i), bytes, below(8) == 0 ? "\n" : "\r\n");
            isWithin = isWithin && bytes <= kMaxLineBytes;
        }
        head += "\r\n";
        isWithin = isWithin && headers <= kMaxHeaders && head.size() <= kMaxHeadBytes;

        SCOPED_TRACE(fmt::format("run {}: request line {}, {} headers, {} bytes", run, requestLine, headers,
                                 head.size()));
        const Reply reply = client.Send(head);
        if (isWithin) {
            ASSERT_EQ(reply.Code, 200);
            ++served;
        } else {
            ASSERT_NE(reply.Code, 200);
        }
    }
    EXPECT_THAT(served, testing::AllOf(testing::Gt(20), testing::Lt(180))) << "the heads are of both kinds";
}

}  // namespace
}  // namespace qm::server
