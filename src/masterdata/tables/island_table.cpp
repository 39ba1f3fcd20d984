#include "masterdata/tables/island_table.hpp"

#include <algorithm>

namespace qm {
namespace {

/// From its first level until the next stretch begins, the need rises by the same step at every level.
struct Stretch {
    int firstLevel;
    std::int64_t firstBillions;
    std::int64_t stepBillions;
};

// clang-format off
/// The early levels are tuned one by one. The comment is the first level of the line.
constexpr std::int64_t kEarlyLevels[] = {
               10,            30,            50,           100,           200,  // 1
              500,         1'400,         1'900,         2'600,         3'600,  // 6
            4'700,         5'800,         6'900,         8'200,         9'600,  // 11
           11'000,        12'800,        14'100,        15'900,        16'500,  // 16
           17'500,        18'500,        20'500,        22'000,        27'000,  // 21
           31'000,        44'000,        68'000,        85'000,       120'000,  // 26
          185'000,       250'000,       330'000,       440'000,       560'000,  // 31
          660'000,       780'000,       900'000,     1'100'000,     1'350'000,  // 36
        1'650'000,     1'900'000,     2'200'000,     2'500'000,     2'900'000,  // 41
        3'300'000,     3'800'000,     4'400'000,     5'100'000,     5'600'000,  // 46
        6'200'000,     6'600'000,     7'200'000,     8'400'000,     9'500'000,  // 51
       10'000'000,    11'000'000,    12'000'000,    13'000'000,    14'000'000,  // 56
       15'200'000,    16'500'000,    19'000'000,    26'000'000,    33'000'000,  // 61
       46'500'000,    57'000'000,    65'000'000,    73'000'000,    80'000'000,  // 66
       91'000'000,   102'000'000,   130'000'000,   150'000'000,   170'000'000,  // 71
      200'000'000,   240'000'000,   290'000'000,   340'000'000,   410'000'000,  // 76
      470'000'000,   550'000'000,   640'000'000,   700'000'000,   800'000'000,  // 81
      900'000'000, 1'000'000'000, 1'100'000'000, 1'250'000'000, 1'400'000'000,  // 86
    1'550'000'000, 1'800'000'000, 2'000'000'000, 2'200'000'000, 2'500'000'000,  // 91
    2'800'000'000, 3'100'000'000, 3'500'000'000,                                // 96
};

constexpr Stretch kStretches[] = {
    { 99,      4,  1},
    {119,     28,  2},
    {139,     76,  3},
    {159,    148,  4},
    {179,    244,  5},
    {199,    350, 10},
    {249,  1'000, 20},
    {299,  2'300, 30},
    {349,  4'410, 40},
    {399,  7'650, 50},
    {499, 15'000,  0},
};
// clang-format on

static_assert(std::size(kEarlyLevels) + 1 == kStretches[0].firstLevel);

constexpr IlDef::EnergyTable kNeedEnergy = [] {
    constexpr std::int64_t kBillion = 1'000'000'000;
    IlDef::EnergyTable table{};
    std::ranges::copy(kEarlyLevels, table.begin() + 1);
    // Each stretch runs on to the end, and the next one writes over it.
    for (const auto& [firstLevel, first, step] : kStretches) {
        for (int lv = firstLevel; lv < Def::IL_MAX_LV; ++lv) {
            table[lv] = (first + (lv - firstLevel) * step) * kBillion;
        }
    }
    return table;
}();

}  // namespace

const IlDef::EnergyTable& IlDef::NeedEnergy() {
    return kNeedEnergy;
}

}  // namespace qm
