#include "server/client.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <sstream>
#include <system_error>
#include <thread>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <unistd.h>

namespace qm::server {
namespace {

void Check(bool isOk, const char* what) {
    if (!isOk) throw std::system_error(errno, std::generic_category(), what);
}

}  // namespace

Socket::Socket(int port, const std::string& from) : Handle(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    Check(Handle >= 0, "socket");
    // Closing resets the connection, so that a long run does not use up the machine's ports.
    constexpr linger kNoLinger{.l_onoff = 1, .l_linger = 0};
    setsockopt(Handle, SOL_SOCKET, SO_LINGER, &kNoLinger, sizeof kNoLinger);
    if (!from.empty()) {
        sockaddr_in local{AF_INET, 0, {}};
        Check(inet_pton(AF_INET, from.c_str(), &local.sin_addr) == 1, "inet_pton");
        Check(bind(Handle, reinterpret_cast<const sockaddr*>(&local), sizeof local) == 0, "bind");
    }
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    Check(connect(Handle, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0, "connect");
}

Socket::~Socket() {
    close(Handle);
}

bool Socket::Send(std::string_view bytes) const {
    return send(Handle, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
}

Fields IslandForm(const std::string& player) {
    // clang-format off
    return {{"pid", player}, {"pname", "Gull Rock"}, {"lv", "31"}, {"fragment", "120"}, {"fragment_sum", "0"},
            {"island", "H4sI+/8="}, {"version", "26"}, {"aid", "0f3a-77"}, {"playtime", "3700"},
            {"version", "26"}};
    // clang-format on
}

Fields BackupForm(const std::string& code, const std::string& player, const std::string& data) {
    return {{"backupid", code}, {"pid", player}, {"data", data}, {"version", "26"}};
}

Fields With(Fields form, const std::string& name, const std::string& value) {
    for (auto& field : form) {
        if (field.first == name) field.second = value;
    }
    return form;
}

std::string Encode(const Fields& form) {
    std::string body;
    for (const auto& [name, value] : form) {
        body += (body.empty() ? "" : "&") + name + "=";
        for (const unsigned char c : value) {
            if (std::isalnum(c) != 0) {
                body += static_cast<char>(c);
            } else {
                body += c == ' ' ? "+" : fmt::format("%{:02X}", c);
            }
        }
    }
    return body;
}

std::vector<std::string> Cut(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::istringstream stream(text + separator);
    for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
    return pieces;
}

std::string PostRequest(const std::string& script, const std::string& body, const std::string& headers) {
    return fmt::format(
        "POST /{} HTTP/1.1\r\nHost: test\r\n{}Content-Type: application/x-www-form-urlencoded\r\n"
        "Content-Length: {}\r\n\r\n{}",
        script, headers, body.size(), body);
}

Reply Client::Send(const std::string& bytes, bool hangUp) const {
    return SendInPieces({bytes}, hangUp);
}

Reply Client::SendInPieces(const std::vector<std::string_view>& pieces, bool hangUp) const {
    const Socket connection(Port, From);
    const auto patience = std::chrono::duration_cast<std::chrono::microseconds>(Patience);
    const timeval wait{.tv_sec = patience.count() / 1'000'000, .tv_usec = patience.count() % 1'000'000};
    setsockopt(connection.Handle, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    for (const std::string_view& bytes : pieces) {
        if (&bytes != &pieces.front()) std::this_thread::sleep_for(std::chrono::milliseconds{1});
        // A server that has heard enough may close while this is still sending.
        send(connection.Handle, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }
    if (hangUp) shutdown(connection.Handle, SHUT_WR);

    std::string text;
    std::array<char, 16384> buffer{};
    ssize_t size = 0;
    while ((size = recv(connection.Handle, buffer.data(), buffer.size(), 0)) > 0) {
        text.append(buffer.data(), size);
    }
    Check(size == 0 || errno == ECONNRESET, "recv");

    constexpr std::string_view kHeadersEnd = "\r\n\r\n";
    const std::size_t end = text.find(kHeadersEnd);
    if (end == std::string::npos) return {};
    return {std::stoi(text.substr(text.find(' '))), text.substr(end + kHeadersEnd.size())};
}

Reply Client::Post(const std::string& script, const Fields& form) const {
    const std::string headers = ForwardedFor.empty() ? "" : "X-Forwarded-For: " + ForwardedFor + "\r\n";
    return Send(PostRequest(script, Encode(form), headers));
}

std::string Client::Time() const {
    return Send("GET /vget.php HTTP/1.1\r\nHost: test\r\nAccept-Encoding: gzip, br\r\n\r\n").Body;
}

int Client::PutIsland(const Fields& form) const {
    return Post("dupdate.php", form).Code;
}

std::string Client::List(const std::string& asker) const {
    return Post("dget_v2.php", {{"pid", asker}, {"version", "26"}}).Body;
}

int Client::PutBackup(const std::string& code, const std::string& player, const std::string& data) const {
    return Post("backup_put.php", BackupForm(code, player, data)).Code;
}

std::string Client::GetBackup(const std::string& code) const {
    const Reply reply = Post("backup_get.php", {{"backupid", code}});
    EXPECT_EQ(reply.Code, 200);
    return reply.Body;
}

std::size_t MemoryBytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string name; status >> name;) {
        std::size_t kibibytes = 0;
        if (name == field + ":" && status >> kibibytes) return kibibytes * 1024;
    }
    throw std::runtime_error("no " + field + " in /proc/self/status");
}

std::size_t PeakGrowth(std::size_t resident) {
    return std::max(MemoryBytes("VmHWM"), resident) - resident;
}

void RestartMemoryPeak() {
    std::ofstream clear("/proc/self/clear_refs");
    ASSERT_TRUE(clear << "5" << std::flush);
}

int FloodEndlessly(int port, const std::string& addresses, const std::string& start,
                   const std::string& filler, int connections, std::size_t mostSent) {
    std::vector<char> isClosed(connections, 0);
    std::vector<std::thread> floods;
    for (int i = 0; i < connections; ++i) {
        floods.emplace_back([&, i] {
            const Socket connection(port, fmt::format("{}.{}", addresses, 1 + i % 4));
            constexpr int kOnTheWay = 64 * 1024;
            setsockopt(connection.Handle, SOL_SOCKET, SO_SNDBUF, &kOnTheWay, sizeof kOnTheWay);
            std::size_t sent = 0;
            bool isOpen = connection.Send(start);
            while (isOpen && sent < mostSent) {
                isOpen = connection.Send(filler);
                sent += filler.size();
            }
            isClosed[i] = isOpen ? 0 : 1;
        });
    }
    for (std::thread& flood : floods) flood.join();
    return static_cast<int>(std::ranges::count(isClosed, 1));
}

DatabaseTest::DatabaseTest() {
    std::string name = testing::TempDir() + "quillmere-server-XXXXXX";
    Check(mkdtemp(name.data()) != nullptr, "mkdtemp");
    folder_ = name;
}

DatabaseTest::~DatabaseTest() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

void ServerTest::Restart(const std::string& trustedProxy) {
    const auto log = [this](const std::string& line) {
        const std::scoped_lock lock(logMutex_);
        log_ += line + '\n';
    };
    server_.emplace(Options{.Database = Database(),
                            .TrustedProxy = trustedProxy,
                            .Now =
                                [this] {
                                    return Moment{now_, std::chrono::hours{2}};
                                },
                            .Log = log});
    client.Port = server_->Port();
}

std::string ServerTest::Log() {
    const std::scoped_lock lock(logMutex_);
    return log_;
}

}  // namespace qm::server
