/*
 * Turns clock readings into local text and day numbers.
 */
#include "server/clock.hpp"

#include <fmt/chrono.h>

namespace qm::server {

using std::chrono::system_clock;

std::string Moment::LocalText() const {
    // The offset is already added, so the time is formatted as UTC; `localtime` would apply the
    // zone twice.
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(system_clock::to_time_t(Utc + ZoneOffset)));
}

std::int64_t Moment::LimitDay() const {
    constexpr std::chrono::hours kLimitZoneOffset{9};
    // 15:00 UTC plus 9 hours is midnight, so the next day's number starts there.
    return std::chrono::floor<std::chrono::days>(Utc + kLimitZoneOffset).time_since_epoch().count();
}

Moment SystemNow() {
    const auto now = std::chrono::floor<std::chrono::seconds>(system_clock::now());
    return {now, std::chrono::seconds{fmt::localtime(system_clock::to_time_t(now)).tm_gmtoff}};
}

}  // namespace qm::server
