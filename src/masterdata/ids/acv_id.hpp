#pragma once

#include "engine/core/named_enum.hpp"

namespace qm {

/// The achievements (Acv). Saves store the names.
QM_NAMED_ENUM(AcvId, LvIsland, LvBigTree, TapBalloon, TapBird, LvUpTree, LvUpGoods, ClearQst, GetGoods,
              BookCnt);

}  // namespace qm
