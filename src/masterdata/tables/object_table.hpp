#pragma once

#include <vector>

#include "foundation/ordered_map.hpp"
#include "masterdata/def.hpp"
#include "masterdata/records/object_base.hpp"

namespace qm {

/// The definitions (Def) of every object (Obj) that can stand on the island.
struct ObjDef {
    static constexpr int FIRST_LV = 1;
    /// Of goods and small trees; the big tree grows as far as the island does.
    static constexpr int MAX_LV = 10;
    static constexpr ItemData GachaNeedItem{ItemId::Mtl_Mgm, Def::GACHA_VAL};
    /// Stands in for an id that has no definition.
    static const ObjBs NONE_OBJ;

    static const std::vector<ObjBsLand>& Lands();
    static const std::vector<ObjBsTree>& Trees();
    static const std::vector<ObjBsGoods>& Goods();

    /// The lands, then the trees, then the goods.
    static const OrderedMap<ObjId, const ObjBs*>& AllList();
    /// The definition of `id`, or `NONE_OBJ`.
    static const ObjBs& Get(ObjId id);

    /// The weight of each goods in a dig.
    static const OrderedMap<ObjId, int>& GachaDic();

    /// The one ability of a goods of this rarity and footprint; none for an ability that goods never have.
    static std::vector<Ab> GetGoodsAb(AbId abId, int rare, int ldCnt);
    /// Its level-up prices; all empty for an ability that goods never have.
    static LevelPrices GetGoodsItemData(AbId abId, int rare, int ldCnt);
};

}  // namespace qm
