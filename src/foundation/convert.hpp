#pragma once

#include <charconv>
#include <concepts>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/date_time.hpp"
#include "engine/core/named_enum.hpp"
#include "engine/core/strings.hpp"

/// Conversions between texts and enums, numbers and times.
namespace qm::Cvt {

/// The member's name; empty for a value that is no member.
template <NamedEnum E>
[[nodiscard]] std::string EnumToStr(E value) {
    return std::string{EnumName(value)};
}

/// The member's name, or else its number.
template <NamedEnum E>
[[nodiscard]] std::string EnumLabel(E value) {
    const auto name = EnumName(value);
    return name.empty() ? std::to_string(static_cast<int>(value)) : std::string{name};
}

/// Throws std::invalid_argument unless a member has exactly this name.
template <NamedEnum E>
[[nodiscard]] E StrToEnum(std::string_view name) {
    if (const auto value = EnumFromName<E>(name)) return *value;
    throw std::invalid_argument{"No member is named \"" + std::string{name} + '"'};
}

/// A decimal number that fits T, with an optional sign and white space around it.
template <std::integral T>
[[nodiscard]] std::optional<T> TryParse(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

[[nodiscard]] int Str2Int(std::string_view text, int def = 0);
[[nodiscard]] std::int64_t Str2Long(std::string_view text, int def = 0);
/// Throws std::invalid_argument for a text that is no date.
[[nodiscard]] DateTime Str2Date(std::string_view text);

/// "1,234,567".
[[nodiscard]] std::string Long2CommaStr(std::int64_t value);
/// "25:01:01": the hours do not wrap.
[[nodiscard]] std::string Long2TimeStr(std::int64_t seconds);
/// Fills `format` with the hours as {0} and the minutes as {1}.
[[nodiscard]] std::string Long2HHMMStr(std::string_view format, std::int64_t seconds);

}  // namespace qm::Cvt
