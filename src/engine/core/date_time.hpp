#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/named_enum.hpp"

namespace qm {

QM_NAMED_ENUM(DayOfWeek, Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday);

/// A length of time in ticks of 100 ns.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// Truncated toward zero.
[[nodiscard]] constexpr std::int64_t WholeSeconds(TimeSpan span) {
    return std::chrono::duration_cast<std::chrono::seconds>(span).count();
}

/// A reading of a wall clock, with no time zone, in the years 1 to 9999. The default is the unset date,
/// 0001-01-01 00:00:00. Arithmetic stops at either end of the range.
class DateTime {
public:
    constexpr DateTime() = default;
    /// Throws std::invalid_argument for a day or time that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// Reads "2024-12-31T23:59:59.5" and "2024/12/31 23:59:59". The time or its seconds may be left out;
    /// a zone ("Z", "+09:00") is accepted and the clock reading is kept as written.
    [[nodiscard]] static std::optional<DateTime> Parse(std::string_view text);

    /// ISO 8601, with as many decimals as Parse needs to give the same moment back.
    [[nodiscard]] std::string ToIso() const;
    /// "yyyyMMddHHmmss", for file names.
    [[nodiscard]] std::string ToDigits() const;

    [[nodiscard]] int Year() const;
    [[nodiscard]] int Month() const;
    [[nodiscard]] int Day() const;
    [[nodiscard]] int Hour() const;
    [[nodiscard]] int Minute() const;
    [[nodiscard]] int Second() const;
    [[nodiscard]] DayOfWeek Weekday() const;
    /// Midnight at the start of this day.
    [[nodiscard]] DateTime Date() const;
    [[nodiscard]] constexpr bool IsUnset() const { return *this == DateTime{}; }

    [[nodiscard]] DateTime AddSeconds(std::int64_t seconds) const;
    [[nodiscard]] DateTime AddHours(int hours) const { return AddSeconds(hours * std::int64_t{3600}); }
    [[nodiscard]] DateTime AddDays(int days) const { return AddSeconds(days * std::int64_t{86'400}); }

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    constexpr TimeSpan operator-(DateTime earlier) const { return sinceYearOne_ - earlier.sinceYearOne_; }
    constexpr auto operator<=>(const DateTime&) const = default;  // NOLINT(modernize-use-nullptr)

private:
    TimeSpan sinceYearOne_{};
};

std::ostream& operator<<(std::ostream& stream, DateTime time);

}  // namespace qm
