#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

/// Arithmetic on the game's counts, which stop at a ceiling instead of overflowing.
namespace qm::Count {

/// Far beyond anything that play reaches, yet two counts can be added, or one be put through a float and
/// back, without leaving 64 bits.
inline constexpr std::int64_t kMost = 1'000'000'000'000'000'000;

[[nodiscard]] constexpr std::int64_t Limit(std::int64_t value) {
    return std::clamp(value, -kMost, kMost);
}

[[nodiscard]] constexpr std::int64_t Add(std::int64_t first, std::int64_t second) {
    return Limit(Limit(first) + Limit(second));
}

[[nodiscard]] constexpr std::int64_t Multiply(std::int64_t first, std::int64_t second) {
    std::int64_t product = 0;
    if (__builtin_mul_overflow(first, second, &product)) return (first < 0) == (second < 0) ? kMost : -kMost;
    return Limit(product);
}

/// Drops the fraction.
[[nodiscard]] constexpr std::int64_t Truncate(double value) {
    constexpr auto kCeiling = static_cast<double>(kMost);
    return static_cast<std::int64_t>(std::clamp(value, -kCeiling, kCeiling));
}

/// The product in single precision, as the rules compute every amount that carries a percentage.
[[nodiscard]] constexpr std::int64_t Scale(std::int64_t amount, float factor) {
    return Truncate(static_cast<float>(amount) * factor);
}

constexpr void Increment(int& count) {
    if (count < std::numeric_limits<int>::max()) ++count;
}

}  // namespace qm::Count
