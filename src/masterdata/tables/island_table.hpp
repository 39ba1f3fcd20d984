#pragma once

#include <array>
#include <cstdint>

#include "masterdata/def.hpp"

namespace qm {

/// The definitions (Def) of the island's (Il) levels.
struct IlDef {
    using EnergyTable = std::array<std::int64_t, Def::IL_MAX_LV>;

    /// Element L is the energy that takes the island from level L to the next. Element 0 is 0, and the
    /// highest level has none.
    static const EnergyTable& NeedEnergy();
};

}  // namespace qm
