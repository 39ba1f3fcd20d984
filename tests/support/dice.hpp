#pragma once

#include <iterator>
#include <random>

#include "support/effort.hpp"

namespace qm {

/// A test's own repeatable luck, apart from the game's.
class Dice {
public:
    std::size_t Below(std::size_t limit) { return limit == 0 ? 0 : bits_() % limit; }
    /// Both included.
    int Between(int least, int most) { return least + static_cast<int>(Below(most - least + 1)); }
    bool OneIn(std::size_t cases) { return Below(cases) == 0; }
    const auto& AnyOf(const auto& choices) { return choices[Below(std::size(choices))]; }

private:
    std::mt19937_64 bits_{TestSeed()};
};

}  // namespace qm
