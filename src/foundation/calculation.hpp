#pragma once

#include <cmath>
#include <cstdint>

namespace qm {

/// A minimum and a maximum.
template <class T>
struct Mm {
    T Min{};
    T Max{};

    [[nodiscard]] constexpr T Get(bool isMax) const { return isMax ? Max : Min; }
    constexpr bool operator==(const Mm&) const = default;
};

/// The values by which levels and counters step.
namespace Val {

inline constexpr int Increment = 1;
inline constexpr int Decrement = -1;

}  // namespace Val

/// Calculations.
namespace Calc {

template <class T>
[[nodiscard]] constexpr T Max(T first, T second) {
    return first > second ? first : second;
}

template <class T>
[[nodiscard]] constexpr T Min(T first, T second) {
    return first < second ? first : second;
}

[[nodiscard]] inline double Pow(double value, double power) {
    return std::pow(value, power);
}

/// The whole logarithm of `value` to `base`, both of them positive and the base above 1.
[[nodiscard]] inline int Jo(int value, int base) {
    return static_cast<int>(std::log10(value) / std::log10(base));
}

/// Halves go away from zero.
[[nodiscard]] inline std::int64_t Round(double value) {
    return std::llround(value);
}

}  // namespace Calc
}  // namespace qm
