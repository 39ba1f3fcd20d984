#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace qm::server {

/// Allows each address so many tries a day.
///
/// Addresses are hashed into a fixed table of counters. A flood of addresses can therefore neither grow it
/// nor push a spent address out of it; the price is that two addresses share a counter once in a million.
class AddressLimit {
public:
    explicit AddressLimit(std::uint8_t triesPerDay) : triesPerDay_(triesPerDay) {}

    [[nodiscard]] bool IsSpent(std::string_view address, std::int64_t day) const;
    void Count(std::string_view address, std::int64_t day);

private:
    static constexpr std::size_t kCounters = 1U << 20U;

    [[nodiscard]] static std::size_t CounterOf(std::string_view address);

    std::uint8_t triesPerDay_;
    std::int64_t day_ = 0;
    std::vector<std::uint8_t> tries_ = std::vector<std::uint8_t>(kCounters);
};

}  // namespace qm::server
