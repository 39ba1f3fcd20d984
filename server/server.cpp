#include "server/server.hpp"

#include <cerrno>
#include <future>
#include <system_error>

#include <fmt/format.h>

#include "server/client_address.hpp"
#include "server/connections.hpp"
#include "server/router.hpp"
#include "server/scripts.hpp"

namespace qm::server {
namespace {

/// Lets a restarted server have its port back at once. The library's own choice, SO_REUSEPORT, would let a
/// second server take the same port unnoticed, and half of the requests with it.
void ReuseAddressOnly(int socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

Options Checked(Options options) {
    if (!options.TrustedProxy.empty() && !IsIpAddress(options.TrustedProxy)) {
        throw std::invalid_argument(fmt::format("the proxy {} is not an IP address", options.TrustedProxy));
    }
    return options;
}

}  // namespace

/// The socket and its threads.
class Server::Listener {
public:
    explicit Listener(Options options)
        : options_(Checked(std::move(options))), scripts_(options_.Database), http_(options_.TrustedProxy) {
        Configure();
        RouteScripts(http_, scripts_, options_);
        Bind();

        // The library ignores a stop that comes before its loop has begun.
        serving_ = std::async(std::launch::async, [this] { http_.listen_after_bind(); });
        while (!IsServing()) {
            if (serving_.wait_for(std::chrono::milliseconds{1}) == std::future_status::ready) {
                serving_.get();
                throw std::runtime_error("cannot accept connections");
            }
        }
    }

    ~Listener() {
        http_.Stop();
        serving_.wait();
    }

    [[nodiscard]] bool IsServing() const { return http_.is_running(); }
    [[nodiscard]] bool HasDiskFailed() const { return scripts_.HasDiskFailed(); }
    [[nodiscard]] const Options& Settings() const { return options_; }

private:
    void Configure() {
        http_.set_socket_options([this](int socket) {
            socket_ = socket;
            ReuseAddressOnly(socket);
        });
        // Headers and body are written apart, and the body must not wait for the headers' acknowledgement.
        http_.set_tcp_nodelay(true);
    }

    void Bind() {
        const int wanted = options_.Port;
        errno = EADDRNOTAVAIL;  // Stands when the address is a name that does not resolve.
        if (wanted == 0) options_.Port = http_.bind_to_any_port(options_.Address);
        const bool isBound = wanted == 0 ? options_.Port > 0 : http_.bind_to_port(options_.Address, wanted);
        if (!isBound) {
            const int error = errno;
            throw std::system_error(error, std::generic_category(),
                                    fmt::format("cannot listen on {} port {}", options_.Address, wanted));
        }
        // The library queues five connections; a client beyond them would retry only after a second.
        listen(socket_, SOMAXCONN);
    }

    Options options_;
    Scripts scripts_;
    HttpServer http_;
    /// Owned by `http_`.
    int socket_ = -1;
    std::future<void> serving_;
};

Server::Server(Options options) : listener_(std::make_unique<Listener>(std::move(options))) {}

Server::~Server() = default;

int Server::Port() const {
    return listener_->Settings().Port;
}

std::string Server::Url() const {
    const std::string& address = listener_->Settings().Address;
    const bool isIpv6 = address.find(':') != std::string::npos;
    return fmt::format("http://{}:{}/", isIpv6 ? "[" + address + "]" : address, Port());
}

bool Server::IsServing() const {
    return listener_->IsServing();
}

std::optional<std::string> Server::Failure() const {
    if (listener_->HasDiskFailed()) {
        return "the disk failed to store a write, so nobody can tell what the database holds; stopping, so "
               "that the next start recovers it from its log";
    }
    if (!IsServing()) return "the listening socket has failed";
    return std::nullopt;
}

}  // namespace qm::server
