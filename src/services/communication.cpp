/*
 * Sends one request and checks for its reply once a frame in a routine, then logs the outcome and
 * runs the matching action.
 */
#include "services/communication.hpp"

#include <utility>

#include "engine/platform/platform.hpp"
#include "foundation/routine_runner.hpp"
#include "foundation/shortcuts.hpp"

namespace qm {
namespace {

// Takes its parameters by value because the routine lives on after Post has returned; references
// to the caller's objects could dangle by the time the reply comes.
Routine PostIe(HttpRequest request, ReplyAction okAc, Action networkErrAc, Action serverErrAc,
               ReplyPrivacy privacy) {
    const auto call = Run::Current().Host().Http().Send(std::move(request));
    while (!call->reply) co_await NextFrame();

    const auto& [outcome, text] = *call->reply;
    switch (outcome) {
        case HttpReply::Outcome::NetworkFailure:
            Sc::Log("ネットワークに接続していない");
            CallIfSet(networkErrAc);
            break;
        case HttpReply::Outcome::ErrorStatus:
            Sc::Log("URLが間違っているorサーバー側でエラー\n" + text);
            CallIfSet(serverErrAc);
            break;
        case HttpReply::Outcome::Success:
            // For a Secret reply only the fixed words are logged; okAc still receives the whole
            // text.
            Sc::Log("通信成功" + (privacy == ReplyPrivacy::Open ? text : ""));
            CallIfSet(okAc, text);
            break;
    }
}

}  // namespace

void Cmn::Post(std::string url, std::optional<HttpForm> form, ReplyAction okAc, Action networkErrAc,
               Action serverErrAc, ReplyPrivacy privacy) {
    Ic::Ins().Do(PostIe({std::move(url), std::move(form)}, std::move(okAc), std::move(networkErrAc),
                        std::move(serverErrAc), privacy));
}

}  // namespace qm
