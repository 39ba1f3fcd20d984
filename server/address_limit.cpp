#include "server/address_limit.hpp"

#include <algorithm>
#include <functional>

namespace qm::server {

bool AddressLimit::IsSpent(std::string_view address, std::int64_t day) const {
    return day == day_ && tries_[CounterOf(address)] >= triesPerDay_;
}

void AddressLimit::Count(std::string_view address, std::int64_t day) {
    if (day != day_) {
        std::ranges::fill(tries_, 0);
        day_ = day;
    }
    if (!IsSpent(address, day)) ++tries_[CounterOf(address)];
}

std::size_t AddressLimit::CounterOf(std::string_view address) {
    return std::hash<std::string_view>{}(address) % kCounters;
}

}  // namespace qm::server
