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

/// The address of the list's last entry, without the port that some proxies add: "203.0.113.7:5000" or
/// "[2001:db8::2]:99". An IPv6 address without brackets has more than one colon, and no port.
std::string LastAddress(const std::string& list) {
    const std::size_t separator = list.find_last_of(", \t");
    std::string entry = separator == std::string::npos ? list : list.substr(separator + 1);
    if (entry.starts_with('[')) {
        const std::size_t end = entry.find(']');
        return end == std::string::npos ? entry : entry.substr(1, end - 1);
    }
    const std::size_t colon = entry.find(':');
    if (colon != std::string::npos && entry.find(':', colon + 1) == std::string::npos) entry.resize(colon);
    return entry;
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
        client = AddressBytes(LastAddress(forwardedFor)).value_or(*client);
    return client->substr(0, kIpv6NetworkBytes);
}

}  // namespace qm::server
