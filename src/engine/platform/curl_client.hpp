#pragma once

#include <chrono>
#include <cstddef>
#include <memory>

#include "engine/platform/http_client.hpp"

namespace qm {

struct HttpLimits {
    std::chrono::milliseconds timeout = std::chrono::seconds{10};
    std::size_t largestReply = std::size_t{32} << 20;
};

/// Real requests over HTTP and HTTPS, and no other protocol. One that takes too long or whose reply is too
/// large is a network failure.
class CurlClient : public HttpClient {
public:
    explicit CurlClient(HttpLimits limits = {});
    ~CurlClient() override;

    std::shared_ptr<const HttpCall> Send(HttpRequest request) override;
    void Poll() override;

    /// Sends the request and blocks until it has ended.
    [[nodiscard]] HttpReply Fetch(HttpRequest request);

private:
    class Transfer;
    struct Pool;

    HttpLimits limits_;
    std::unique_ptr<Pool> pool_;
};

}  // namespace qm
