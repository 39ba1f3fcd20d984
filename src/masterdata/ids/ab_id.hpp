#pragma once

#include "engine/core/named_enum.hpp"

namespace qm {

// clang-format off
/// The kinds of ability (Ab). A Plus value is an amount paid every 5 seconds; all others are percentages.
QM_NAMED_ENUM(AbId,
    BigTree,
    PlusEnergy, PlusCoin, PlusWood,
    PerEnergy, PerCoin, PerWood,
    LeaveBonus,
    BalloonEnergy, BalloonCoin, BalloonWood,
    AnimalEnergy, AnimalMgm);
// clang-format on

}  // namespace qm
