#pragma once

#include <string>

namespace qm::server {

[[nodiscard]] bool IsIpAddress(const std::string& text);

/// Whom the daily limits hold to account for a request, as an opaque key.
///
/// That is the connection's peer, unless the peer is the trusted proxy (empty for none): then it is the
/// last entry of X-Forwarded-For, the only one that the proxy wrote itself. An IPv6 client is known by its
/// /64 network, since it may pick any address in it.
[[nodiscard]] std::string ClientKey(const std::string& peer, const std::string& forwardedFor,
                                    const std::string& trustedProxy);

}  // namespace qm::server
