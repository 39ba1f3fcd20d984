#pragma once

#include <string>

#include "masterdata/ids/item_id.hpp"
#include "masterdata/ids/quest_ids.hpp"
#include "masterdata/language_manager.hpp"

namespace qm {

/// The base (Bs) of one kind of daily quest (Qst): the bounds from which its target is drawn.
struct QstBs {
    QstId Id;
    float Min;
    float Max;

    [[nodiscard]] std::string Desc() const { return Lm::QstDesc(Id); }
};

/// One kind of quest reward (Rwd): the item, the bounds of its figure, and its weight in the draw.
struct QstRwdBs {
    QstRwdId Id;
    ItemId RwdId;
    float Min;
    float Max;
    int Rate;
};

}  // namespace qm
