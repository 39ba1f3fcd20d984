#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace qm {

/// Pixels in memory: four bytes each (red, green, blue, alpha), the top row first.
struct Bitmap {
    static constexpr int kChannels = 4;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;

    Bitmap() = default;
    Bitmap(int columns, int rows)
        : width{columns}, height{rows}, bytes(static_cast<std::size_t>(columns) * rows * kChannels) {}

    [[nodiscard]] std::uint8_t* Pixel(int x, int y) { return &bytes[Offset(x, y)]; }
    [[nodiscard]] const std::uint8_t* Pixel(int x, int y) const { return &bytes[Offset(x, y)]; }

private:
    [[nodiscard]] std::size_t Offset(int x, int y) const {
        return (static_cast<std::size_t>(y) * width + x) * kChannels;
    }
};

}  // namespace qm
