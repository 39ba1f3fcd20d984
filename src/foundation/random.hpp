#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/calculation.hpp"
#include "foundation/ordered_map.hpp"

/// Random draws, from the run's one generator. Every bound is included.
namespace qm::Rnd {

inline constexpr std::string_view alphanumeric = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
inline constexpr std::string_view number = "0123456789";
inline constexpr std::string_view alphabetic = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

/// The bounds may come in either order.
[[nodiscard]] int GetVal(int min, int max);
[[nodiscard]] float GetVal(float min, float max);
template <class Number>
[[nodiscard]] Number GetVal(Mm<Number> range) {
    return GetVal(range.Min, range.Max);
}
/// From 0 to 1.
[[nodiscard]] float GetVal();
/// Rounded to `round` - 1 decimal places.
[[nodiscard]] double GetVal(float min, float max, int round);
/// One of the values.
[[nodiscard]] int GetVal(std::span<const int> values);

/// A position, each as likely as its weight. Throws when no weight is positive.
[[nodiscard]] int GetIndex(std::span<const int> weightTable);

/// A key, each as likely as its weight.
template <class Key>
[[nodiscard]] Key GetVal(const OrderedMap<Key, int>& weights) {
    std::vector<int> weightTable;
    weightTable.reserve(weights.size());
    for (const auto& [key, weight] : weights) weightTable.push_back(weight);
    return weights.nth(GetIndex(weightTable))->first;
}

/// `length` characters of `target`. These texts identify a player and unlock a backup, so they come from the
/// system's secure source and not from the run's generator.
[[nodiscard]] std::string GetString(std::string_view target, int length);
[[nodiscard]] std::string GetStringAlphanumeric(int length);
[[nodiscard]] std::string GetStringNumber(int length);
[[nodiscard]] std::string GetStringAlphabetic(int length);

}  // namespace qm::Rnd
