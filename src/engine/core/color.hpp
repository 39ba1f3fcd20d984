#pragma once

#include <optional>
#include <string_view>

namespace qm {

/// Red, green, blue and opacity as fractions; white unless said otherwise.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }

    /// Reads "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> FromHex(std::string_view text);

    [[nodiscard]] constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    /// Lighter or darker, and as opaque as before.
    [[nodiscard]] constexpr Color Shaded(float factor) const {
        return {r * factor, g * factor, b * factor, a};
    }

    constexpr Color operator*(const Color& other) const {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }
    constexpr bool operator==(const Color&) const = default;
};

[[nodiscard]] constexpr Color Mix(const Color& from, const Color& to, float amount) {
    const auto mix = [amount](float start, float end) { return start * (1 - amount) + end * amount; };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

/// As light as before, without hue.
[[nodiscard]] constexpr Color Greyed(const Color& color) {
    const float lightness = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    return {lightness, lightness, lightness, color.a};
}

}  // namespace qm
