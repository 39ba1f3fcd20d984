#pragma once

#include <string>
#include <vector>

#include "engine/core/picture.hpp"
#include "masterdata/ids/obj_id.hpp"
#include "masterdata/records/ability.hpp"
#include "masterdata/records/item_data.hpp"

namespace qm {

struct Prefab;

/// Element L is the price of rising from level L to the next, so element 0 is empty and the length is the
/// highest level.
using LevelPrices = std::vector<std::vector<ItemData>>;

/// The base (Bs) of every object (Obj) of one kind: what it is, what it does and what its levels cost.
struct ObjBs {
    enum class Types { None, Land, Tree, Goods };

    ObjId Id;
    Types Type;
    /// Rarity, 1 to 5.
    int Rare;
    /// The side of the square footprint, in panels.
    int PnlCnt;
    std::vector<Ab> Abs;
    LevelPrices LvUpItems;

    [[nodiscard]] int MaxLv() const { return static_cast<int>(LvUpItems.size()); }
    [[nodiscard]] std::string Name() const;
    [[nodiscard]] std::string Desc() const;
    [[nodiscard]] Picture Img() const;
    [[nodiscard]] Prefab Prfb() const;
};

/// A land tile: one panel, with no abilities and no levels.
struct ObjBsLand : ObjBs {
    enum class LdTypes { Nomal, Slope, Field };

    ObjBsLand(ObjId id, LdTypes ldType);

    /// Whether trees and goods may stand on it.
    [[nodiscard]] bool CanPutOn() const { return LdType == LdTypes::Nomal; }
    [[nodiscard]] bool CanSow() const { return LdType == LdTypes::Field; }

    LdTypes LdType;
};

struct ObjBsTree : ObjBs {
    ObjBsTree(ObjId id, int pnlCnt, std::vector<Ab> abs, LevelPrices needItems);
};

/// What digging turns up; players know it as "Heritage".
struct ObjBsGoods : ObjBs {
    enum class GdTypes { Land, Sea };

    ObjBsGoods(ObjId id, GdTypes gdType, int rare, int pnlCnt, std::vector<Ab> abs, LevelPrices needItems);

    [[nodiscard]] bool CanPutLd() const { return GdType == GdTypes::Land; }
    [[nodiscard]] bool CanPutSea() const { return GdType == GdTypes::Sea; }

    GdTypes GdType;
};

}  // namespace qm
