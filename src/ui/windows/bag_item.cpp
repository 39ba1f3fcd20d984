/*
 * Turns items or objects into one kind of bag entry and looks up each entry's picture, name and
 * key. `Id` is a plain int, so the lookups ask `IsItem` first to learn which enum to cast it back
 * to.
 */
#include "ui/windows/bag_item.hpp"

#include "foundation/format.hpp"
#include "foundation/resources.hpp"
#include "model/item_manager.hpp"
#include "ui/windows/layout_item.hpp"

namespace qm {

std::vector<BagItem> BagItem::List(Tab::Types tab) {
    std::vector<BagItem> entries;
    if (tab == Tab::Types::Item) {
        for (const Item* item : ItemMng::Ins().GetBagList()) {
            entries.push_back({static_cast<int>(item->Id), 0, item->Cnt, tab});
        }
    } else {
        for (const LayoutItem& alike : LayoutItem::List(tab)) {
            // Objects alike in kind and level share an entry: three ids give a `Cnt` of 3.
            entries.push_back({static_cast<int>(alike.ObjId), alike.Lv, std::ssize(alike.Ids), tab});
        }
    }
    return entries;
}

Picture BagItem::Img() const {
    return IsItem() ? Rs::LdItemImg(static_cast<ItemId>(Id)) : Rs::LdObjImg(static_cast<ObjId>(Id));
}

std::string BagItem::Name() const {
    return IsItem() ? Lm::ItemName(static_cast<ItemId>(Id)) : Lm::ObjName(static_cast<ObjId>(Id));
}

std::string BagItem::Key() const {
    if (IsItem()) return Cvt::EnumLabel(static_cast<ItemId>(Id));
    const std::string kind = Cvt::EnumLabel(static_cast<ObjId>(Id));
    return HasLevels() ? Format("{0}_Lv{1}", kind, Lv) : kind;
}

}  // namespace qm
