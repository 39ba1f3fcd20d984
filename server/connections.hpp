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
    BodyBudget bodies_{kBodiesBudgetBytes, kBodiesBudgetPerAddressBytes};
    /// Readable once the server stops.
    int stopped_;
    std::mutex mutex_;
    std::map<std::string, std::size_t, std::less<>> connections_;
};

/// What a request asks of the memory for bodies and replies in flight, once its head is read.
struct Admission {
    /// Whose request it is (see `ClientKey`): an address holds only its part of that memory.
    std::string Client;
    /// Whether a body is read: a POST's.
    bool HasBody = false;
    /// The body's length, when it is known before it is read: not for a chunked or compressed body.
    std::optional<std::size_t> Length;
    bool IsChunked = false;
    /// The most that its reply may hold, when that is known before it is made.
    std::size_t MostReplyBytes = 0;
};

// For the handlers that the library calls on the thread of a connection. Each request holds a share of the
// memory that bodies and replies in flight may hold (see `BodyBudget`), which stands for what it holds or
// will hold: the body that has arrived (see `BodyCost`), the reply that is being made (see `ReplyCost`),
// and then the reply while it is sent (see `SendingCost`). It is given back when the request ends. Outside an
// `HttpServer` they take nothing.

/// Once the head is read, before the body: takes the first share of the body and of the most that its reply
/// may hold, and watches a chunked body's framing as it arrives. False, and nothing taken, when the budget
/// has no room for that now.
[[nodiscard]] bool AdmitRequest(const Admission& admission);

/// Before the body that has arrived so far is kept, `bytes` in all. False when the budget has no room for it
/// now, and then the body must be refused.
[[nodiscard]] bool HoldBody(std::size_t bytes);

/// Before a reply of up to `bytes` is made. False when the budget has no room for it now.
[[nodiscard]] bool HoldReply(std::size_t bytes);

/// Once the reply of `bytes` is made, and what the request held on the way is gone: it holds the reply
/// alone while it is sent.
void HoldWhileSending(std::size_t bytes);

/// Whether the body of the request on this thread's connection was refused while it arrived because its
/// chunks passed the body's limit.
[[nodiscard]] bool IsBodyTooLarge();

}  // namespace qm::server
