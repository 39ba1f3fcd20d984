#pragma once

#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/date_time.hpp"
#include "engine/core/named_enum.hpp"

/// Short cuts: the game's log, new ids and the members of enums.
namespace qm::Sc {

/// The one way for the game to write a developer's line.
void Log(std::string_view message);

template <class Number>
requires std::is_arithmetic_v<Number>
void Log(Number value) {
    Log(std::to_string(value));
}

[[nodiscard]] bool IsNull(const auto& reference) {
    return !reference;
}

[[nodiscard]] inline bool IsEmpty(std::string_view text) {
    return text.empty();
}

/// The smallest number from 1 up that is not taken.
[[nodiscard]] int GetNewId(std::span<const int> taken);

template <NamedEnum E>
[[nodiscard]] int GetEnumCnt() {
    return static_cast<int>(EnumTable::Of<E>().Members().size());
}

/// In ascending order.
template <NamedEnum E>
[[nodiscard]] std::vector<E> GetEnumVal() {
    return EnumValues<E>();
}

/// The device's clock, which the player can set. Rules read TmMng instead.
[[nodiscard]] DateTime Now();

}  // namespace qm::Sc
