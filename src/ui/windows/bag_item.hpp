#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/picture.hpp"
#include "masterdata/records/tab.hpp"

namespace qm {

/// One entry of the bag: the objects of one kind and level, or an item.
struct BagItem {
    /// An `ItemId` on the item tab, else an `ObjId`.
    int Id = 0;
    /// 0 for an item.
    int Lv = 0;
    std::int64_t Cnt = 0;
    Tab::Types Type = Tab::Types::ObjLd;

    /// What the bag holds on one tab, in the order it is shown.
    [[nodiscard]] static std::vector<BagItem> List(Tab::Types tab);

    void IncrementCnt() { ++Cnt; }

    [[nodiscard]] bool IsItem() const { return Type == Tab::Types::Item; }
    [[nodiscard]] bool HasLevels() const { return Type == Tab::Types::ObjTr || Type == Tab::Types::ObjGd; }
    [[nodiscard]] Picture Img() const;
    [[nodiscard]] std::string Name() const;
    /// Tells it from the other entries: "Ld_Soil", "Tr_Coin1_Lv2".
    [[nodiscard]] std::string Key() const;
};

}  // namespace qm
