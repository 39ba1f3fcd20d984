#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/action.hpp"
#include "engine/platform/http_client.hpp"
#include "foundation/singleton.hpp"

namespace qm {

using ReplyAction = std::function<void(const std::string& reply)>;

/// Whether the text of a reply may go into the log.
enum class ReplyPrivacy { Open, Secret };

/// Communication (Cmn): one web request, which ends in exactly one of three actions. Any may be empty.
class Cmn : public Singleton<Cmn> {
public:
    /// A GET without a form. `networkErrAc` is for no connection or a time-out, `serverErrAc` for an error
    /// status. Nothing runs within the call.
    void Post(std::string url, std::optional<HttpForm> form, ReplyAction okAc, Action networkErrAc,
              Action serverErrAc, ReplyPrivacy privacy = ReplyPrivacy::Open);
};

}  // namespace qm
