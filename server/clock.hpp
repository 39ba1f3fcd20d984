#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

namespace qm::server {

/// A reading of the server's clock.
struct Moment {
    std::chrono::sys_seconds Utc;
    /// How far the server's time zone is ahead of UTC.
    std::chrono::seconds ZoneOffset{0};

    /// "YYYY-MM-DD HH:MM:SS" in the server's time zone.
    [[nodiscard]] std::string LocalText() const;

    /// The number of the day that the daily limits count in. It turns at 00:00 UTC+9 in every time zone.
    [[nodiscard]] std::int64_t LimitDay() const;
};

using Clock = std::function<Moment()>;

/// The machine's time and time zone.
[[nodiscard]] Moment SystemNow();

}  // namespace qm::server
