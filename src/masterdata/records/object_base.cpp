/*
 * Forwards an object's texts, picture and prefab to lookups by its id, and fills in the shared
 * base fields for lands, trees and goods.
 */
#include "masterdata/records/object_base.hpp"

#include "foundation/resources.hpp"
#include "masterdata/language_manager.hpp"

namespace qm {
namespace {

// The rarity given to lands and trees, whose constructors take none.
constexpr int kCommon = 1;

}  // namespace

std::string ObjBs::Name() const {
    return Lm::ObjName(Id);
}

std::string ObjBs::Desc() const {
    return Lm::ObjDesc(Id);
}

Picture ObjBs::Img() const {
    return Rs::LdObjImg(Id);
}

Prefab ObjBs::Prfb() const {
    return Rs::LdObjPrfb(Id);
}

// With an empty price list, `MaxLv()` is 0 for a land.
ObjBsLand::ObjBsLand(ObjId id, LdTypes ldType) : ObjBs{id, Types::Land, kCommon, 1, {}, {}}, LdType{ldType} {}

ObjBsTree::ObjBsTree(ObjId id, int pnlCnt, std::vector<Ab> abs, LevelPrices needItems)
    : ObjBs{id, Types::Tree, kCommon, pnlCnt, std::move(abs), std::move(needItems)} {}

ObjBsGoods::ObjBsGoods(ObjId id, GdTypes gdType, int rare, int pnlCnt, std::vector<Ab> abs,
                       LevelPrices needItems)
    : ObjBs{id, Types::Goods, rare, pnlCnt, std::move(abs), std::move(needItems)}, GdType{gdType} {}

}  // namespace qm
