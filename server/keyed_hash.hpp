#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace qm::server {

/// A 64-bit hash under a secret key (SipHash-2-4). Without the key, no one can tell which texts collide.
class KeyedHash {
public:
    using Key = std::array<std::uint64_t, 2>;

    explicit KeyedHash(Key key) : key_(key) {}

    /// A key from the system's source of randomness.
    [[nodiscard]] static Key RandomKey();

    [[nodiscard]] std::uint64_t operator()(std::string_view text) const;

private:
    Key key_;
};

}  // namespace qm::server
