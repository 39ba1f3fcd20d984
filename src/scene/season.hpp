#pragma once

#include "foundation/time_manager.hpp"
#include "masterdata/def.hpp"

namespace qm {

/// By the game's clock.
[[nodiscard]] inline bool IsChristmas() {
    const DateTime now = TmMng::Ins().Now();
    return now.Month() == Def::XMAS_MONTH && (now.Day() == Def::XMAS_DAY1 || now.Day() == Def::XMAS_DAY2);
}

}  // namespace qm
