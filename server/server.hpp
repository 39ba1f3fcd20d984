#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "server/clock.hpp"

namespace qm::server {

/// The defaults make a throwaway server: loopback, any free port, nothing kept.
struct Options {
    std::string Address = "127.0.0.1";
    /// 0 picks a free port.
    int Port = 0;
    std::filesystem::path Database = ":memory:";
    /// The IP address of the reverse proxy whose X-Forwarded-For is believed; empty for none.
    std::string TrustedProxy;
    /// Called on the server's threads, several at once.
    Clock Now = SystemNow;
    /// Gets a line for each call of a script that was refused or failed, on the server's threads.
    std::function<void(const std::string&)> Log = [](const std::string&) {};
};

/// The game server, serving on threads of its own for as long as the object lives.
class Server {
public:
    /// Returns once connections are accepted. Throws when the database or the port cannot be had.
    explicit Server(Options options = {});

    /// Finishes the requests under way and closes the database.
    ~Server();

    [[nodiscard]] int Port() const;

    /// The base address of the scripts, such as "http://127.0.0.1:8629/".
    [[nodiscard]] std::string Url() const;

    /// False once the system has broken the listening socket.
    [[nodiscard]] bool IsServing() const;

    /// Why the server cannot go on, and must stop: its listening socket broke, or the disk failed to store a
    /// write. Nothing while it can.
    [[nodiscard]] std::optional<std::string> Failure() const;

private:
    class Listener;
    std::unique_ptr<Listener> listener_;
};

}  // namespace qm::server
