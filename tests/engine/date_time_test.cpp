/*
 * Checks which texts are read as a date and how they are written back, then arithmetic over the
 * new year, a leap day and both ends of the range.
 */
#include "engine/core/date_time.hpp"

#include <limits>

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(DateTime, ReadsTheUsualFormsAndWritesIso) {
    // clang-format off
    const std::pair<const char*, const char*> cases[] = {
        {"0001-01-01T00:00:00",               "0001-01-01T00:00:00"},
        {"9999-12-31T23:59:59.9999999",       "9999-12-31T23:59:59.9999999"},
        {"2024-02-29T10:20:30.0500000+09:00", "2024-02-29T10:20:30.05"},
        {"2024-02-29T10:20:30.123456789Z",    "2024-02-29T10:20:30.1234567"},
        {" 2024/2/9 5:07:00\n",               "2024-02-09T05:07:00"},
        {"2024-12-24 18:30",                  "2024-12-24T18:30:00"},
        {"2024-12-24",                        "2024-12-24T00:00:00"},
    };
    // clang-format on
    for (const auto& [text, iso] : cases) {
        // Fractions are cut to seven digits and lose trailing zeros, and an offset is dropped
        // without shifting the time: 10:20:30 at +09:00 stays 10:20:30.
        const auto time = DateTime::Parse(text);
        EXPECT_EQ(time ? time->ToIso() : "no date", iso);
    }
    for (const char* text :
         {"", "noon", "2023-02-29", "2024-13-01", "0000-01-01", "2024-01-01T24:00:00", "2024-01-01x"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(DateTime, CountsOnTheCalendarAndStopsAtItsEnds) {
    const DateTime eve{2023, 12, 31, 23, 59, 58};
    EXPECT_EQ(eve.Weekday(), DayOfWeek::Sunday);
    EXPECT_EQ(DateTime{}.Weekday(), DayOfWeek::Monday);
    // Three seconds after 23:59:58 it is 00:00:01 on 1 January 2024; 59 days on, 31 of them in
    // January, is 29 February.
    EXPECT_EQ(eve.AddSeconds(3).AddDays(59).ToDigits(), "20240229000001");
    EXPECT_EQ(eve.Date().AddHours(5), DateTime(2023, 12, 31, 5));
    EXPECT_EQ(WholeSeconds(DateTime(1970, 1, 1) - DateTime{}), 62'135'596'800);

    // Sums that would overflow stop at the unset value or in year 9999.
    EXPECT_TRUE(eve.AddSeconds(std::numeric_limits<std::int64_t>::min()).IsUnset());
    EXPECT_EQ(eve.AddSeconds(std::numeric_limits<std::int64_t>::max()).Year(), 9999);
}

}  // namespace
}  // namespace qm
