/*
 * Counts tries in one table for the current day, cleared when a call brings another day.
 */
#include "server/address_limit.hpp"

#include <algorithm>

namespace qm::server {

bool AddressLimit::TryCount(std::string_view address, std::int64_t day) {
    const std::scoped_lock lock(mutex_);
    std::uint8_t& tries = CounterOf(address, day);
    if (tries >= triesPerDay_) return false;
    ++tries;
    return true;
}

void AddressLimit::Refund(std::string_view address, std::int64_t day) {
    const std::scoped_lock lock(mutex_);
    // `CounterOf` would take an older day for a new one and clear today's counts.
    if (day != day_) return;
    std::uint8_t& tries = CounterOf(address, day);
    // Below 0 the counter would wrap to 255.
    if (tries > 0) --tries;
}

std::uint8_t& AddressLimit::CounterOf(std::string_view address, std::int64_t day) {
    if (day != day_) {
        std::ranges::fill(tries_, 0);
        day_ = day;
    }
    return tries_[hash_(address) % kCounters];
}

}  // namespace qm::server
