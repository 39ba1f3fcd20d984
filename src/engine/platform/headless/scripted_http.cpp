/*
 * Queues each sent request and, at every Poll, puts the script's answer into its call; an empty
 * answer leaves it open for the next one.
 */
#include "engine/platform/headless/scripted_http.hpp"

namespace qm {

std::shared_ptr<const HttpCall> ScriptedHttp::Send(HttpRequest request) {
    requests.push_back(request);
    open_.push_back({std::move(request), std::make_shared<HttpCall>()});
    return open_.back().call;
}

void ScriptedHttp::Poll() {
    for (const auto& [request, call] : open_) {
        call->reply = script ? script(request) : HttpReply{HttpReply::Outcome::NetworkFailure, "No network"};
    }
    // The sender's pointer keeps an answered call alive.
    std::erase_if(open_, [](const Open& open) { return open.call->reply.has_value(); });
}

}  // namespace qm
