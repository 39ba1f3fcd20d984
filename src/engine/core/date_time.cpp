/*
 * Keeps a moment as the ticks since the start of year 1 and works out calendar fields from them on
 * each call. The constructor throws on a date that does not exist, `Parse` turns that into an
 * empty result, and arithmetic stops at the ends of the range instead of failing.
 */
#include "engine/core/date_time.hpp"

#include <algorithm>
#include <ostream>
#include <regex>
#include <stdexcept>

#include <date/date.h>
#include <fmt/core.h>

#include "engine/core/strings.hpp"

namespace qm {
namespace {

using Moment = date::sys_time<TimeSpan>;

constexpr Moment kFirst = date::sys_days{date::year{1} / 1 / 1};
// The last tick before year 10000, so a year never needs more than four digits.
constexpr TimeSpan kRange = date::sys_days{date::year{10'000} / 1 / 1} - kFirst - TimeSpan{1};

date::sys_days DayOf(DateTime time) {
    return date::floor<date::days>(kFirst + (time - DateTime{}));
}

date::hh_mm_ss<TimeSpan> ClockOf(DateTime time) {
    return date::hh_mm_ss{time - time.Date()};
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const auto within = [](int value, int first, int last) { return value >= first && value <= last; };
    const auto calendar = date::year{year} / month / day;
    // The ranges are tested besides `ok()` because the calendar types store months and days in
    // small fields, where too large a number could turn into a valid one. `ok()` catches dates
    // such as 30 February.
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !calendar.ok() ||
        !within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59)) {
        throw std::invalid_argument{"No such date and time"};
    }
    sinceYearOne_ = date::sys_days{calendar} - kFirst + std::chrono::hours{hour} +
                    std::chrono::minutes{minute} + std::chrono::seconds{second};
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    static const std::regex pattern{R"((\d{4})[-/](\d\d?)[-/](\d\d?))"
                                    R"((?:[T ](\d\d?):(\d\d)(?::(\d\d)(?:\.(\d{1,9}))?)?)"
                                    R"( ?(?:Z|[-+]\d\d:?\d\d)?)?)"};
    const std::string trimmed{Trim(text)};
    std::smatch fields;
    if (!std::regex_match(trimmed, fields, pattern)) return std::nullopt;

    // Parts left out count as zero, so a date alone means its midnight.
    const auto number = [&](int field) { return fields[field].matched ? std::stoi(fields[field]) : 0; };
    constexpr std::size_t kTickDigits = 7;
    std::string ticks = fields[7];
    // Pads or cuts the fraction to whole ticks: .5 becomes 5000000, half a second, and .123456789
    // becomes 1234567.
    ticks.resize(kTickDigits, '0');
    try {
        return DateTime{number(1), number(2), number(3), number(4), number(5), number(6)} +
               TimeSpan{std::stoi(ticks)};
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

std::string DateTime::ToIso() const {
    auto text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:07}", Year(), Month(), Day(), Hour(),
                            Minute(), Second(), ClockOf(*this).subseconds().count());
    // Trailing zeros go first, then a dot left bare: .5000000 ends as .5, and .0000000 vanishes.
    // The dot keeps the zeros of the seconds from being erased.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

std::string DateTime::ToDigits() const {
    return fmt::format("{:04}{:02}{:02}{:02}{:02}{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
}

int DateTime::Year() const {
    return static_cast<int>(date::year_month_day{DayOf(*this)}.year());
}

int DateTime::Month() const {
    return static_cast<int>(unsigned{date::year_month_day{DayOf(*this)}.month()});
}

int DateTime::Day() const {
    return static_cast<int>(unsigned{date::year_month_day{DayOf(*this)}.day()});
}

int DateTime::Hour() const {
    return static_cast<int>(ClockOf(*this).hours().count());
}

int DateTime::Minute() const {
    return static_cast<int>(ClockOf(*this).minutes().count());
}

int DateTime::Second() const {
    return static_cast<int>(ClockOf(*this).seconds().count());
}

DayOfWeek DateTime::Weekday() const {
    // The encoding counts from Sunday as 0, so `DayOfWeek` has to be numbered the same way.
    return static_cast<DayOfWeek>(date::weekday{DayOf(*this)}.c_encoding());
}

DateTime DateTime::Date() const {
    return DateTime{} + date::floor<date::days>(sinceYearOne_);
}

DateTime DateTime::AddSeconds(std::int64_t seconds) const {
    constexpr std::int64_t kLongest = WholeSeconds(kRange) + 1;
    // Limited before the conversion to ticks, which could overflow for huge values. The extra
    // second lets the sum still reach the very end of the range.
    return *this + std::chrono::seconds{std::clamp(seconds, -kLongest, kLongest)};
}

DateTime DateTime::operator+(TimeSpan span) const {
    DateTime sum;
    // The span is clamped, not the sum, so the addition cannot overflow and the result stays
    // between zero and `kRange`.
    sum.sinceYearOne_ = sinceYearOne_ + std::clamp(span, -sinceYearOne_, kRange - sinceYearOne_);
    return sum;
}

std::ostream& operator<<(std::ostream& stream, DateTime time) {
    return stream << time.ToIso();
}

}  // namespace qm
