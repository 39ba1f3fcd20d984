#pragma once

#include "foundation/ordered_map.hpp"
#include "masterdata/records/quest_base.hpp"

namespace qm {

/// The definitions (Def) of the daily quests (Qst), one for every `QstId`.
struct QstDef {
    static const OrderedMap<QstId, QstBs>& QstBsDic();
};

/// The rewards (Rwd) that a daily quest can offer, in the order the draw walks them.
struct QstRwdDef {
    static const OrderedMap<QstRwdId, QstRwdBs>& QstRwdBsDic();
};

}  // namespace qm
