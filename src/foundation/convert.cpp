/*
 * Parses numbers and dates from text, and writes counts and durations for display.
 */
#include "foundation/convert.hpp"

#include "foundation/format.hpp"

namespace qm::Cvt {

// The default also stands in for a number too large for the type, not just for malformed text.
int Str2Int(std::string_view text, int def) {
    return TryParse<int>(text).value_or(def);
}

std::int64_t Str2Long(std::string_view text, int def) {
    return TryParse<std::int64_t>(text).value_or(def);
}

DateTime Str2Date(std::string_view text) {
    if (const auto time = DateTime::Parse(text)) return *time;
    throw std::invalid_argument{Format("\"{0}\" is not a date", text)};
}

std::string Long2CommaStr(std::int64_t value) {
    std::string text = std::to_string(value);
    const int firstDigit = value < 0 ? 1 : 0;
    // Working from the right keeps the earlier positions valid: 1234567 becomes 1234,567, then
    // 1,234,567. The bound stops -123456 from becoming -,123,456.
    for (auto at = std::ssize(text) - 3; at > firstDigit; at -= 3) text.insert(at, 1, ',');
    return text;
}

std::string Long2TimeStr(std::int64_t seconds) {
    return Format("{0:00}:{1:00}:{2:00}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

// Leftover seconds are dropped: 3719 gives 1 hour and 1 minute.
std::string Long2HHMMStr(std::string_view format, std::int64_t seconds) {
    return Format(format, seconds / 3600, seconds / 60 % 60);
}

}  // namespace qm::Cvt
