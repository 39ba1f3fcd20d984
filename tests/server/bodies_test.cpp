#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <SQLiteCpp/Database.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/socket.h>

#include "server/body_limit.hpp"
#include "server/client.hpp"
#include "server/limits.hpp"

namespace qm::server {
namespace {

using namespace std::string_literals;
using testing::AnyOf;
using testing::StartsWith;

constexpr std::size_t kMebibyte = kKibibyte * kKibibyte;

class Bodies : public ServerTest {
protected:
    /// The data of the backup stored under the code, or nothing.
    [[nodiscard]] std::string Stored(const std::string& code = kCode) const {
        SQLite::Statement query(database_, "SELECT data FROM backups WHERE code = ?");
        query.bind(1, code);
        return query.executeStep() ? query.getColumn(0).getString() : "";
    }

private:
    SQLite::Database database_{Database().string(), SQLite::OPEN_READONLY};
};

constexpr const char* kChunkedHead =
    "POST /backup_put.php HTTP/1.1\r\nHost: test\r\nTransfer-Encoding: chunked\r\n\r\n";

std::string LengthHead(std::size_t length) {
    return fmt::format("POST /backup_put.php HTTP/1.1\r\nHost: test\r\nContent-Length: {}\r\n\r\n", length);
}

/// A backup upload of exactly `bytes` bytes, padded with a field that the server ignores.
std::string FormOf(const std::string& data, std::size_t bytes) {
    const std::string form = Encode(BackupForm(kCode, kAnn, data)) + "&pad=";
    return form + std::string(bytes - form.size(), 'a');
}

/// The body in chunks of the given size, each with the extension, and the last chunk.
std::string InChunks(const std::string& body, std::size_t size, const std::string& extension = "") {
    std::string chunked;
    for (std::size_t at = 0; at < body.size(); at += size) {
        const std::string chunk = body.substr(at, size);
        chunked += fmt::format("{:x}{}\r\n{}\r\n", chunk.size(), extension, chunk);
    }
    return chunked + "0\r\n\r\n";
}

TEST_F(Bodies, AreHeldToTheirLimitsToTheByte) {
    const std::string data = "H4sI" + std::string(kMaxBackupBytes - 4, 'A');
    const std::string body = FormOf(data, kMaxBodyBytes);
    const std::string over = body + "a";
    const std::string form = Encode(BackupForm(kCode, kAnn, "AAAA"));
    // A chunk-size line of exactly its limit, and one byte more, with the line break.
    const auto extension = [&](std::size_t lineBytes) {
        return ";x=" + std::string(lineBytes - fmt::format("{:x};x=\r\n", form.size()).size(), 'e');
    };
    struct Case {
        const char* What;
        std::string Request;
        int Code;
        /// What is stored after it.
        std::string Stored;
    };
    const std::vector<Case> cases = {
        {"a body of the limit", LengthHead(body.size()) + body, 200, data},
        {"one byte more", LengthHead(over.size()) + over, 413, data},
        {"a small upload", LengthHead(form.size()) + form, 200, "AAAA"},
        {"a chunked body of the limit", kChunkedHead + InChunks(body, 1000 * kKibibyte), 200, data},
        {"one byte more, chunked", kChunkedHead + InChunks(over, 1000 * kKibibyte), 413, data},
        // Refused as soon as the size is read, without waiting for the data.
        {"a chunk larger than the limit, unsent", kChunkedHead + fmt::format("{:x}\r\n", kMaxBodyBytes + 1),
         413, data},
        {"a chunk-size line of its limit",
         kChunkedHead + InChunks(form, form.size(), extension(kMaxChunkLineBytes)), 200, "AAAA"},
        {"one byte more", kChunkedHead + InChunks(form, form.size(), extension(kMaxChunkLineBytes + 1)), 400,
         "AAAA"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.What);
        const Reply reply = client.Send(test.Request);
        ASSERT_EQ(reply.Code, test.Code);
        ASSERT_EQ(Stored(), test.Stored);
    }
}

TEST_F(Bodies, AFoldedHeaderLineIsRefused) {
    const std::string form = Encode(BackupForm(kCode, kAnn, "AAAA"));
    const std::string length = fmt::format("Content-Length: {}\r\n", form.size());
    for (const std::string& headers : {length + " 5\r\n", length + "\t5\r\n",
                                       "X-Island: a\r\n b\r\n" + length, " X-Island: a\r\n" + length}) {
        const Reply reply =
            client.Send("POST /backup_put.php HTTP/1.1\r\nHost: test\r\n" + headers + "\r\n" + form);
        EXPECT_EQ(reply.Code, 400) << headers;
    }
    EXPECT_EQ(Stored(), "");
    EXPECT_EQ(client.Send("POST /backup_put.php HTTP/1.1\r\nHost: test\r\n" + length + "\r\n" + form).Code,
              200);
}

/// One framing of a chunked body, and whether the server must store it.
struct Framing {
    std::vector<std::string> Pieces;
    bool IsValid = true;
};

/// Makes chunked bodies with sizes, extensions, line breaks and trailers that are right or wrong at random.
class Framer {
public:
    explicit Framer(unsigned seed) : random_(seed) {}

    Framing Make(const std::string& body) {
        Framing framing;
        std::string bytes;
        for (std::size_t at = 0; at < body.size();) {
            const std::string chunk = body.substr(at, 1 + Below(body.size()));
            at += chunk.size();
            bytes += Line(Size(chunk.size(), framing), framing) + chunk;
            bytes += OneIn(12) ? Pick({"\n"s, ""s, "XY\r\n"s, "\r"s}, framing) : "\r\n";
        }
        bytes += Line(std::string(Below(3), '0') + "0", framing);
        if (OneIn(8)) {
            // The library takes no trailers, and refuses a body with any.
            bytes += "X-Trailer: " + std::string(Below(9000), 't') + "\r\n";
            framing.IsValid = false;
        }
        bytes += OneIn(12) ? Pick({"\n"s, ""s}, framing) : "\r\n";

        // In random pieces, which the server reads apart.
        for (std::size_t at = 0; at < bytes.size();) {
            const std::size_t size = OneIn(3) ? 1 + Below(4) : 1 + Below(bytes.size());
            framing.Pieces.push_back(bytes.substr(at, size));
            at += size;
        }
        return framing;
    }

private:
    std::size_t Below(std::size_t bound) { return random_() % bound; }
    bool OneIn(std::size_t chances) { return Below(chances) == 0; }

    /// One of the wrong texts, which makes the framing wrong.
    std::string Pick(const std::vector<std::string>& wrong, Framing& framing) {
        framing.IsValid = false;
        return wrong[Below(wrong.size())];
    }

    std::string Size(std::size_t size, Framing& framing) {
        const std::string zeros(OneIn(4) ? Below(8) : 0, '0');
        if (OneIn(10)) {
            return Pick({fmt::format("0x{:x}", size), fmt::format("+{:x}", size), fmt::format(" {:x}", size),
                         fmt::format("{:x}zz", size), fmt::format("{:x}", size + 1),
                         fmt::format("{:x}", size - 1), fmt::format("-{:x}", size), ""},
                        framing);
        }
        return zeros + (OneIn(2) ? fmt::format("{:x}", size) : fmt::format("{:X}", size));
    }

    /// A chunk-size line with the size, perhaps an extension, and a line break.
    std::string Line(const std::string& size, Framing& framing) {
        std::string line = size;
        switch (Below(6)) {
            case 0: line += ";a=b"; break;
            case 1: line += " \t;name=\"quoted\";x"; break;
            // Around the limit of the line.
            case 2: line += ";" + std::string(kMaxChunkLineBytes - 16 - size.size() + Below(32), 'e'); break;
            case 3:
                if (OneIn(2)) line += Pick({" "s, ";\n"s, " x"s}, framing);
                break;
            default: break;
        }
        if (line.size() + 2 > kMaxChunkLineBytes) framing.IsValid = false;
        return line + LineBreak(framing);
    }

    std::string LineBreak(Framing& framing) {
        return OneIn(12) ? Pick({"\n"s, "\r"s, "\r\r\n"s}, framing) : "\r\n";
    }

    std::mt19937 random_;
};

TEST_F(Bodies, ChunkedFramingsAreStoredWhenRightAndRefusedWholeWhenWrong) {
    Framer framer(testing::UnitTest::GetInstance()->random_seed());
    std::string last;
    int stored = 0;
    for (int run = 0; run < 400; ++run) {
        const std::string data = fmt::format("R{}", run);
        const Framing framing = framer.Make(Encode(BackupForm(kCode, kAnn, data)));
        SCOPED_TRACE(fmt::format("run {}: {}", run, fmt::join(framing.Pieces, "|")));
        std::vector<std::string_view> pieces = {kChunkedHead};
        pieces.insert(pieces.end(), framing.Pieces.begin(), framing.Pieces.end());
        const Reply reply = client.SendInPieces(pieces, true);
        if (framing.IsValid) {
            ASSERT_EQ(reply.Code, 200);
            last = data;
            ++stored;
        } else {
            ASSERT_THAT(reply.Code, AnyOf(400, 413));
        }
        ASSERT_EQ(Stored(), last);
    }
    EXPECT_THAT(stored, testing::AllOf(testing::Gt(40), testing::Lt(360)))
        << "the framings are of both kinds";
}

/// An upload from a loopback address that sends its head and the first bytes of its body, and then waits.
struct Holder {
    Holder(int port, const std::string& from, std::size_t length, std::size_t sent)
        : Length(length), Connection(port, from) {
        EXPECT_TRUE(Connection.Send(LengthHead(length) + std::string(sent, 'a')));
    }

    /// False once the server has answered or closed it.
    [[nodiscard]] bool IsWaiting() const {
        char byte = 0;
        return recv(Connection.Handle, &byte, 1, MSG_DONTWAIT) < 0 && errno == EAGAIN;
    }

    const std::size_t Length;
    const Socket Connection;
};

/// A backup of the largest size, and the upload of it.
const std::string kLargestData = "H4sI" + std::string(kMaxBackupBytes - 4, 'A');

TEST_F(Bodies, SlowUploadsFromOneAddressShutNoOneElseOut) {
    // Each holds what it has sent. Before, each took three times its length as soon as its head was read, and
    // 28 of them took the whole budget for as long as they lasted.
    std::vector<std::unique_ptr<Holder>> slow;
    for (std::size_t i = 0; i < kConnectionsPerAddress; ++i) {
        slow.push_back(std::make_unique<Holder>(client.Port, "127.0.5.1", kMaxBodyBytes, kKibibyte));
    }
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const std::string code = fmt::format("L000000000{}", round);
        ASSERT_EQ(client.PutBackup(code, kAnn, kLargestData), 200);
        EXPECT_EQ(client.GetBackup(code), "#SUCCESS#" + kLargestData + "#26");
        if (round == 0) {
            EXPECT_EQ(std::ranges::count_if(slow, [](const auto& holder) { return holder->IsWaiting(); }),
                      kConnectionsPerAddress)
                << "the slow uploads were let in";
        }
    }
}

TEST_F(Bodies, OneAddressHoldsNoMoreThanItsPartToTheByte) {
    const std::string small = "H4sI" + std::string(1000, 'A');
    ASSERT_EQ(client.PutBackup("L0000000001", kAnn, kLargestData), 200);
    ASSERT_EQ(client.PutBackup("S0000000001", kAnn, small), 200);

    // Uploads from one address, each but its last byte sent, that hold its part of the budget all but a few
    // bytes: three of the largest, and one that leaves room for a body a byte over the small ones, and not
    // for one of a byte more.
    const Client heavy{.Port = client.Port, .From = "127.0.5.2"};
    const std::size_t fits = kSmallBodyBytes + 1;
    const std::size_t left = kBodiesBudgetPerAddressBytes - 3 * BodyCost(kMaxBodyBytes, kMaxBodyBytes);
    const std::size_t last = (left - BodyCost(fits, 0)) / kBodyCopies;
    ASSERT_LT(left - BodyCost(last, last), BodyCost(fits + 1, 0));
    std::vector<std::unique_ptr<Holder>> holders;
    for (const std::size_t length : {kMaxBodyBytes, kMaxBodyBytes, kMaxBodyBytes, last}) {
        holders.push_back(std::make_unique<Holder>(client.Port, heavy.From, length, length - 1));
    }
    // The server holds their shares once it has read them; an upload cut off after its head gets 400 when it
    // is admitted, and 503 when it is not.
    const auto answer = [&](std::size_t length) { return heavy.Send(LengthHead(length), true).Code; };
    int tries = 0;
    while (answer(fits + 1) != 503 && ++tries < 500)
        std::this_thread::sleep_for(std::chrono::milliseconds{5});
    ASSERT_LT(tries, 500) << "the address's part never filled";
    EXPECT_EQ(answer(fits), 400);

    // So are the calls of that address whose replies would be large, and only those.
    EXPECT_EQ(heavy.Send(PostRequest("backup_get.php", Encode({{"backupid", "L0000000001"}}))).Code, 503);
    EXPECT_EQ(heavy.Send(PostRequest("dget_v2.php", Encode({{"pid", "P1"}, {"version", "20"}}))).Code, 503);
    EXPECT_EQ(heavy.GetBackup("S0000000001"), "#SUCCESS#" + small + "#26");
    EXPECT_THAT(heavy.Time(), StartsWith("#SUCCESS#"));
    // A body of exactly the small size takes no share.
    const std::string data(kSmallBodyBytes - 200, 'A');
    EXPECT_EQ(heavy.Send(PostRequest("backup_put.php", FormOf(data, kSmallBodyBytes))).Code, 200);
    EXPECT_EQ(Stored(), data);

    // Others are served as ever.
    EXPECT_EQ(client.PutBackup("B0000000001", kBob, kLargestData), 200);
    EXPECT_EQ(client.GetBackup("L0000000001"), "#SUCCESS#" + kLargestData + "#26");

    // The uploads that end give their shares back.
    holders.clear();
    Reply listed;
    for (tries = 0; tries < 200 && listed.Code != 200; ++tries) {
        listed = heavy.Send(PostRequest("dget_v2.php", Encode({{"pid", "P1"}, {"version", "20"}})));
    }
    EXPECT_EQ(listed.Code, 200);
}

/// A body that never ends: its start, then the filler over and over.
struct Endless {
    const char* What;
    std::string Start;
    char Filler;
};

TEST_F(Bodies, AnEndlessChunkedFramingIsRefusedAsItIsReadAndHoldsLittleMemory) {
    // Before its framing was held to limits while it was read, each of these connections held all it sent.
    constexpr int kConnections = 32;
    constexpr std::size_t kMostSent = 4 * kMebibyte;
    constexpr std::size_t kMostGrowth = 64 * kMebibyte;
    const std::vector<Endless> bodies = {
        {"chunk-size line", "1", '0'},
        {"chunk extension", "1;", 'e'},
        {"line after a chunk", "1\r\na", 'b'},
        {"trailer", "0\r\nX-Trailer: ", 't'},
    };
    for (const Endless& body : bodies) {
        SCOPED_TRACE(body.What);
        const std::string filler(64 * kKibibyte, body.Filler);
        RestartMemoryPeak();
        const std::size_t resident = MemoryBytes("VmRSS");
        std::thread honest(
            [&] { EXPECT_THAT(client.Time(), StartsWith("#SUCCESS#")) << "an honest request meanwhile"; });
        EXPECT_EQ(FloodEndlessly(client.Port, "127.0.6", kChunkedHead + body.Start, filler, kConnections,
                                 kMostSent),
                  kConnections)
            << "the server waited for the end";
        honest.join();
        EXPECT_LT(PeakGrowth(resident), kMostGrowth);
    }
}

TEST_F(Bodies, ManyLargeOnesAtOnceHoldNoMoreThanTheBudget) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizer's allocator keeps freed memory aside on purpose";
#endif
    // Before the budget, these took the server to about three times their size.
    constexpr int kConnections = 100;
    constexpr std::size_t kMostGrowth = kBodiesBudgetBytes;
    const std::string body = FormOf("H4sI" + std::string(kMaxBackupBytes - 4, 'A'), kMaxBodyBytes);
    const std::string request = LengthHead(body.size()) + body;

    RestartMemoryPeak();
    const std::size_t resident = MemoryBytes("VmRSS");
    std::vector<int> codes(kConnections, 0);
    std::vector<std::thread> uploads;
    for (int i = 0; i < kConnections; ++i) {
        uploads.emplace_back([&, i] {
            const Client uploader{.Port = client.Port, .From = fmt::format("127.0.7.{}", 1 + i % 4)};
            codes[i] = uploader.Send(request).Code;
        });
    }
    EXPECT_THAT(client.Time(), StartsWith("#SUCCESS#")) << "an honest request meanwhile";
    for (std::thread& upload : uploads) upload.join();

    EXPECT_LT(PeakGrowth(resident), kMostGrowth);
    // A refused upload may see its connection reset before its answer, as the server does not read it.
    for (const int code : codes) EXPECT_THAT(code, AnyOf(200, 503, 0));
    EXPECT_GT(std::ranges::count(codes, 200), 0);
    EXPECT_FALSE(Stored().empty());
}

}  // namespace
}  // namespace qm::server
