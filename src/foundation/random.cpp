/*
 * Draws game chances from one generator per run and identifying texts from the system's secure
 * source. The int overload of GetVal is the base: the unit float scales one of its draws, the
 * float range interpolates with that, and GetIndex walks the weights with another. The generator
 * is a Singleton, so it is seeded on the first draw of a run.
 */
#include "foundation/random.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <random>

#include "engine/platform/platform.hpp"
#include "engine/platform/secure_random.hpp"
#include "foundation/singleton.hpp"

namespace qm::Rnd {
namespace {

struct Generator : Singleton<Generator> {
    std::mt19937_64 bits{Run::Current().Host().Seed()};
};

// Checked first, because `count` - 1 would wrap round to the largest size and yield positions far
// outside.
std::size_t PickPosition(std::size_t count, auto&& bits) {
    if (count == 0) throw std::invalid_argument{"There is nothing to draw from"};
    return std::uniform_int_distribution<std::size_t>{0, count - 1}(bits);
}

}  // namespace

int GetVal(int min, int max) {
    return std::uniform_int_distribution{std::min(min, max), std::max(min, max)}(Generator::Ins().bits);
}

float GetVal(float min, float max) {
    return std::lerp(min, max, GetVal());
}

float GetVal() {
    constexpr int kSteps = 1 << 24;  // As many as a float tells apart.
    // Dividing by a power of two is exact, and both 0 and 1 can come up.
    return static_cast<float>(GetVal(0, kSteps)) / kSteps;
}

double GetVal(float min, float max, int round) {
    // With `round` 3 the scale is 100, so 1.2345 becomes 1.23.
    const double scale = std::pow(10.0, round - 1);
    return std::round(GetVal(min, max) * scale) / scale;
}

int GetVal(std::span<const int> values) {
    return values[PickPosition(values.size(), Generator::Ins().bits)];
}

int GetIndex(std::span<const int> weightTable) {
    const int sum = std::accumulate(weightTable.begin(), weightTable.end(), 0);
    if (sum <= 0) throw std::invalid_argument{"No weight is positive"};
    int index = 0;
    // Weights 2, 0, 3 give a sum of 5. A draw of 3 leaves 1 after the first weight, passes the
    // zero and stops at index 2. A zero weight is never chosen, since the rest is at least 1.
    for (int rest = GetVal(1, sum); rest > weightTable[index]; ++index) rest -= weightTable[index];
    return index;
}

std::string GetString(std::string_view target, int length) {
    std::string text;
    for (int i = 0; i < length; ++i) text += target[PickPosition(target.size(), SecureRandom{})];
    return text;
}

std::string GetStringAlphanumeric(int length) {
    return GetString(alphanumeric, length);
}

std::string GetStringNumber(int length) {
    return GetString(number, length);
}

std::string GetStringAlphabetic(int length) {
    return GetString(alphabetic, length);
}

}  // namespace qm::Rnd
