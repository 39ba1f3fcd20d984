#pragma once

#include "engine/core/named_enum.hpp"
#include "masterdata/records/object_base.hpp"

namespace qm {

QM_NAMED_ENUM(TabTypes, ObjLd, ObjTr, ObjGd, Item, Dress);

/// The tabs of the shop, the bag and the layout window.
struct Tab {
    using Types = TabTypes;

    /// The kind of object that a tab lists; `None` for the tabs of items and dresses.
    static constexpr ObjBs::Types TypesToObjId(Types type) {
        switch (type) {
            case Types::ObjLd: return ObjBs::Types::Land;
            case Types::ObjTr: return ObjBs::Types::Tree;
            case Types::ObjGd: return ObjBs::Types::Goods;
            default: return ObjBs::Types::None;
        }
    }
};

}  // namespace qm
