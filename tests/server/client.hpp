#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "server/server.hpp"

/// What the server's tests share: the game's forms, a client that sends them, and a server to send them to.
namespace qm::server {

inline constexpr const char* kAnn = "ANN000000000001";
inline constexpr const char* kBob = "BOB000000000002";
inline constexpr const char* kCode = "Q0123456789";

using Fields = std::vector<std::pair<std::string, std::string>>;

[[nodiscard]] Fields IslandForm(const std::string& player);
[[nodiscard]] Fields BackupForm(const std::string& code, const std::string& player, const std::string& data);

/// The form with every field of that name set to the value.
[[nodiscard]] Fields With(Fields form, const std::string& name, const std::string& value);
[[nodiscard]] std::string Encode(const Fields& form);

[[nodiscard]] std::vector<std::string> Cut(const std::string& text, char separator);

/// An HTTP request, byte for byte. Each extra header ends with CR LF.
[[nodiscard]] std::string PostRequest(const std::string& script, const std::string& body,
                                      const std::string& headers = "");

struct Reply {
    /// 0 when the server closed the connection without an answer.
    int Code = 0;
    std::string Body;
};

/// A connection to a loopback port, from the given loopback address or the usual one, that closes with a
/// reset.
class Socket {
public:
    explicit Socket(int port, const std::string& from = "");
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    ~Socket();

    /// False once the server has closed the connection.
    bool Send(std::string_view bytes) const;

    const int Handle;
};

/// Talks to a loopback port over plain sockets, so that it can send what no HTTP library would.
struct Client {
    int Port = 0;
    /// Sent as X-Forwarded-For unless empty.
    std::string ForwardedFor;
    /// The loopback address to send from, such as "127.0.0.2"; empty for the usual one.
    std::string From;
    /// How long to wait for each piece of the reply.
    std::chrono::milliseconds Patience{60'000};

    /// Throws when the server neither answers nor closes. `hangUp` ends the sending side after the bytes.
    [[nodiscard]] Reply Send(const std::string& bytes, bool hangUp = false) const;
    /// The same, in pieces that the server receives apart: each waits a moment for the one before to be read.
    [[nodiscard]] Reply SendInPieces(const std::vector<std::string_view>& pieces, bool hangUp = false) const;
    [[nodiscard]] Reply Post(const std::string& script, const Fields& form) const;

    [[nodiscard]] std::string Time() const;
    [[nodiscard]] int PutIsland(const Fields& form) const;
    [[nodiscard]] std::string List(const std::string& asker) const;
    [[nodiscard]] int PutBackup(const std::string& code, const std::string& player,
                                const std::string& data) const;
    [[nodiscard]] std::string GetBackup(const std::string& code) const;
};

/// A field of this process's /proc status, such as VmRSS or VmHWM, in bytes: the server runs inside the test.
[[nodiscard]] std::size_t MemoryBytes(const std::string& field);
/// Starts the peak of resident memory, VmHWM, anew from what is resident now.
void RestartMemoryPeak();
/// How far the peak of resident memory has risen above `resident`. The system's counts of resident memory
/// are summed loosely, so a peak may read a little below what was resident before it.
[[nodiscard]] std::size_t PeakGrowth(std::size_t resident);

/// Sends `start` on each of `connections` connections from the loopback addresses `addresses`.1 to .4, then
/// `filler` over and over until the server closes it or `mostSent` bytes are sent, with little kept on the
/// way so that what is sent must have been read. Gives how many of them the server closed.
[[nodiscard]] int FloodEndlessly(int port, const std::string& addresses, const std::string& start,
                                 const std::string& filler, int connections, std::size_t mostSent);

/// A test with a folder of its own for a database.
class DatabaseTest : public testing::Test {
protected:
    DatabaseTest();
    ~DatabaseTest() override;

    [[nodiscard]] std::filesystem::path Database() const { return folder_ / "server.db"; }

private:
    std::filesystem::path folder_;
};

/// A test with a running server, two hours ahead of UTC, whose clock stands at 2030-03-09 12:00 UTC.
class ServerTest : public DatabaseTest {
protected:
    ServerTest() { Restart(); }

    void Restart(const std::string& trustedProxy = "");
    void Wait(std::chrono::seconds time) { now_ = now_.load() + time; }
    [[nodiscard]] Client From(const std::string& forwardedFor) const { return {client.Port, forwardedFor}; }
    [[nodiscard]] std::string Log();
    [[nodiscard]] const Server& Running() const { return *server_; }

    Client client;

private:
    std::atomic<std::chrono::sys_seconds> now_{std::chrono::sys_days{std::chrono::year{2030} / 3 / 9} +
                                               std::chrono::hours{12}};
    std::mutex logMutex_;
    std::string log_;
    std::optional<Server> server_;
};

}  // namespace qm::server
