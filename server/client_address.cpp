#include "server/client_address.hpp"

#include <optional>
#include <string_view>

#include <arpa/inet.h>

namespace qm::server {
namespace {

constexpr std::size_t kIpv4Bytes = 4;
constexpr std::size_t kIpv6Bytes = 16;
constexpr std::size_t kIpv6NetworkBytes = 8;

/// How a socket that listens on both families writes an IPv4 peer.
constexpr std::string_view kIpv4InIpv6{"\0\0\0\0\0\0\0\0\0\0\xFF\xFF", kIpv6Bytes - kIpv4Bytes};

std::optional<std::string> AddressBytes(const std::string& text) {
    std::string bytes(kIpv6Bytes, '\0');
    if (inet_pton(AF_INET, text.c_str(), bytes.data()) == 1) return bytes.substr(0, kIpv4Bytes);
    if (inet_pton(AF_INET6, text.c_str(), bytes.data()) != 1) return std::nullopt;
    return bytes.starts_with(kIpv4InIpv6) ? bytes.substr(kIpv4InIpv6.size()) : bytes;
}

std::string LastEntry(const std::string& list) {
    const std::size_t separator = list.find_last_of(", \t");
    return separator == std::string::npos ? list : list.substr(separator + 1);
}

}  // namespace

bool IsIpAddress(const std::string& text) {
    return AddressBytes(text).has_value();
}

std::string ClientKey(const std::string& peer, const std::string& forwardedFor,
                      const std::string& trustedProxy) {
    std::optional<std::string> client = AddressBytes(peer);
    if (!client) return peer;
    if (client == AddressBytes(trustedProxy))
        client = AddressBytes(LastEntry(forwardedFor)).value_or(*client);
    return client->substr(0, kIpv6NetworkBytes);
}

}  // namespace qm::server
