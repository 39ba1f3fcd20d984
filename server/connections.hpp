#pragma once

#include <cstddef>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include <httplib.h>

#include "server/body_limit.hpp"
#include "server/limits.hpp"

namespace qm::server {

/// The HTTP library's server with connections that cannot hold it: each has a thread of its own, as many as
/// `kMaxConnections`; it must send its whole request within `kRequestSeconds` of its first byte; an address
/// may have `kConnectionsPerAddress` of them; and a stop ends them all at once.
class HttpServer : public httplib::Server {
public:
    /// The trusted proxy (empty for none) may have any number of connections.
    explicit HttpServer(std::string trustedProxy);
    ~HttpServer() override;
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    /// Closes the listening socket, and every connection that is waiting for its client. A script that is
    /// running finishes, and its reply is sent if the client takes it at once.
    void Stop();

private:
    bool process_and_close_socket(int socket) override;

    /// False when the address has as many connections as it may have; else counts one more until `Leave`.
    bool Enter(const std::string& address);
    void Leave(const std::string& address);

    std::string trustedProxy_;
    BodyBudget bodies_{kBodiesBudgetBytes};
    /// Readable once the server stops.
    int stopped_;
    std::mutex mutex_;
    std::map<std::string, std::size_t, std::less<>> connections_;
};

/// For the handler that the library calls once a request's head is read, before its body, on the thread of
/// its connection: takes the request's share of the memory that bodies and replies in flight may hold (see
/// `BodyCost` and `ReplyCost`), which the connection holds until the request ends, and watches a chunked
/// body's framing as it arrives. False, and nothing taken, when those in flight leave too little now.
/// Outside an `HttpServer` it takes nothing.
[[nodiscard]] bool AdmitRequest(std::optional<std::size_t> length, bool isChunked,
                                std::size_t mostReplyBytes);

/// Whether the body of the request on this thread's connection was refused while it arrived because its
/// chunks passed the body's limit.
[[nodiscard]] bool IsBodyTooLarge();

}  // namespace qm::server
