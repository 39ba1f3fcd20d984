#pragma once

#include "engine/core/named_enum.hpp"

namespace qm {

/// What a daily quest (Qst) asks for. Saves store the numbers.
QM_NAMED_ENUM(QstId, Energy, Coin, Wood, Animal, LvUpTree, GetGoods, DelGoods, TapBalloon);

/// The reward (Rwd) of a daily quest. Saves store the numbers.
QM_NAMED_ENUM(QstRwdId, Mgm, Energy, Coin, Wood, ItemPouch, Pickel, PickelSilver, FeatherBrown, FeatherYellow,
              FeatherBlue, GachaTix);

}  // namespace qm
