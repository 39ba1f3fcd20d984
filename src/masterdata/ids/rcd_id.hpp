#pragma once

#include "engine/core/named_enum.hpp"

namespace qm {

/// The island's all-time records (Rcd), in the order they are listed. Saves store the names.
QM_NAMED_ENUM(RcdId, Name, PlayTime, AllEnergy, AllCoin, AllWood, TapBalloon, TapBird, LvUpTree, LvUpGoods,
              ClearQst, GetGoods);

}  // namespace qm
