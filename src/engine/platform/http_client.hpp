#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/interface.hpp"

namespace qm {

/// Names and values, sent in this order; a name may come twice.
using HttpForm = std::vector<std::pair<std::string, std::string>>;

/// A GET, or with a form a URL-encoded POST.
struct HttpRequest {
    std::string url;
    std::optional<HttpForm> form;
};

struct HttpReply {
    enum class Outcome { Success, NetworkFailure, ErrorStatus };

    Outcome outcome = Outcome::NetworkFailure;
    /// The body of a success, byte for byte; otherwise what went wrong.
    std::string text;
};

/// A request under way. The reply appears at the start of a later frame.
struct HttpCall {
    std::optional<HttpReply> reply;
};

/// Web requests that never block a frame.
class HttpClient : public Interface {
public:
    virtual std::shared_ptr<const HttpCall> Send(HttpRequest request) = 0;
    /// Moves every request along; the engine calls it once a frame.
    virtual void Poll() = 0;
};

}  // namespace qm
