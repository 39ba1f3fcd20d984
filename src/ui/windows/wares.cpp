/*
 * Gathers the picture, name, texts and bag count of an object, an item or a shop entry; the shop
 * overload passes items and objects to the other two and builds a dress itself.
 */
#include "ui/windows/wares.hpp"

#include "foundation/resources.hpp"
#include "masterdata/tables/object_table.hpp"
#include "model/dress_manager.hpp"
#include "model/item_manager.hpp"
#include "model/object_manager.hpp"

namespace qm {

Ware Ware::Of(ObjId kind, int lv) {
    const ObjMng& objects = ObjMng::Ins();
    const ObjBs& base = objects.GetBs(kind);
    return {base.Img(), base.Name(), objects.GetAbTxt(kind, lv), objects.GetCntNotPuted(kind, lv)};
}

Ware Ware::Of(const Item& item) {
    return {item.Img(), item.Name(), item.Desc(), item.Cnt};
}

Ware Ware::Of(const Shop& entry) {
    switch (entry.Type) {
        case Tab::Types::Item: return Of(ItemMng::Ins().Get(static_cast<ItemId>(entry.GetId)));
        case Tab::Types::Dress: {
            const auto dress = static_cast<DressId>(entry.GetId);
            return {Rs::LdDrsImg(dress), Lm::DrsName(dress), Lm::DrsDesc(dress),
                    DressMng::Ins().GetCnt(dress)};
        }
        // Types other than Item and Dress end here, so GetId is taken for an object id at its
        // first level.
        default: return Of(static_cast<ObjId>(entry.GetId), ObjDef::FIRST_LV);
    }
}

}  // namespace qm
