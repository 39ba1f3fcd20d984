#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string_view>
#include <vector>

#include "server/keyed_hash.hpp"

namespace qm::server {

/// Allows each address so many tries a day, from any thread.
///
/// Addresses are hashed into a fixed table of counters. A flood of addresses can therefore neither grow it
/// nor push a spent address out of it; the price is that two addresses share a counter once in a million.
/// The hash has a key made at start, so no one can pick an address that shares another's counter.
class AddressLimit {
public:
    explicit AddressLimit(std::uint8_t triesPerDay, KeyedHash::Key key = KeyedHash::RandomKey())
        : triesPerDay_(triesPerDay), hash_(key) {}

    /// Counts a try unless the day's tries are spent; false when they are.
    [[nodiscard]] bool TryCount(std::string_view address, std::int64_t day);

    /// Gives back a try that was counted that day.
    void Refund(std::string_view address, std::int64_t day);

private:
    static constexpr std::size_t kCounters = 1U << 20U;

    [[nodiscard]] std::uint8_t& CounterOf(std::string_view address, std::int64_t day);

    std::uint8_t triesPerDay_;
    KeyedHash hash_;
    std::mutex mutex_;
    std::int64_t day_ = 0;
    std::vector<std::uint8_t> tries_ = std::vector<std::uint8_t>(kCounters);
};

}  // namespace qm::server
