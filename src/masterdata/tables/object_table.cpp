/*
 * Gathers lands, trees and goods into one index by id, with a fallback for ids that have no
 * definition. The index keeps pointers into the three static lists, so those must not change once
 * built.
 */
#include "masterdata/tables/object_table.hpp"

namespace qm {

// `LevelPrices(1)` holds just the empty element 0, so `MaxLv()` is 1.
const ObjBs ObjDef::NONE_OBJ{ObjId::None, ObjBs::Types::None, 0, 0, {}, LevelPrices(1)};

const std::vector<ObjBsLand>& ObjDef::Lands() {
    static const auto lands = [] {
        std::vector<ObjBsLand> list;
        for (const ObjId id : EnumValues<ObjId>()) {
            // A new id whose name starts with `Ld_` becomes a normal land with no further entry.
            if (EnumName(id).starts_with("Ld_")) list.emplace_back(id, ObjBsLand::LdTypes::Nomal);
        }
        return list;
    }();
    return lands;
}

const OrderedMap<ObjId, const ObjBs*>& ObjDef::AllList() {
    static const auto all = [] {
        OrderedMap<ObjId, const ObjBs*> table;
        for (const ObjBs& land : Lands()) table.emplace(land.Id, &land);
        for (const ObjBs& tree : Trees()) table.emplace(tree.Id, &tree);
        for (const ObjBs& goods : Goods()) table.emplace(goods.Id, &goods);
        return table;
    }();
    return all;
}

const ObjBs& ObjDef::Get(ObjId id) {
    const auto found = AllList().find(id);
    return found != AllList().end() ? *found->second : NONE_OBJ;
}

}  // namespace qm
