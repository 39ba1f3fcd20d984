#pragma once

#include "engine/core/named_enum.hpp"

namespace qm {

// clang-format off
/// The steps of the tutorial (Ttr), taken in ascending order of value. Each names its marker on screen.
QM_NAMED_ENUM(TtrId,
    Ttr_0_0 = 1000, Ttr_0_1, Ttr_0_2, Ttr_0_3, Ttr_0_4, Ttr_0_5, Ttr_0_6, Ttr_0_7,
    Ttr_3_0 = 1100, Ttr_3_1,
    Ttr_1_0 = 2000, Ttr_1_1, Ttr_1_2, Ttr_1_3,
    Ttr_2_0 = 3000, Ttr_2_1, Ttr_2_2, Ttr_2_3,
    Ttr_End = 1000000);

/// The sets of help pages that are shown once ever. Saves store the names.
QM_NAMED_ENUM(TtrNo, Ttr_Other);
// clang-format on

}  // namespace qm
