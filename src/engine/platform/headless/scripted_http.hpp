#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/platform/http_client.hpp"

namespace qm {

/// Answers requests from a script. Without one there is no network.
class ScriptedHttp : public HttpClient {
public:
    /// Asked once a frame about each open request, until it gives a reply.
    std::function<std::optional<HttpReply>(const HttpRequest&)> script;
    /// Every request that was sent, in order.
    std::vector<HttpRequest> requests;

    void DropOpenRequests() { open_.clear(); }

    std::shared_ptr<const HttpCall> Send(HttpRequest request) override;
    void Poll() override;

private:
    struct Open {
        HttpRequest request;
        std::shared_ptr<HttpCall> call;
    };

    std::vector<Open> open_;
};

}  // namespace qm
