#include "ui/windows/layout_item.hpp"

#include "model/object_manager.hpp"

namespace qm {

std::vector<LayoutItem> LayoutItem::List(Tab::Types tab) {
    std::vector<LayoutItem> entries;
    // The list is sorted, so objects that are alike follow one another.
    for (const Obj& object : ObjMng::Ins().SortList(Tab::TypesToObjId(tab))) {
        if (entries.empty() || entries.back().ObjId != object.BsId || entries.back().Lv != object.Lv) {
            entries.push_back({object.BsId, object.Lv, {}});
        }
        entries.back().Ids.push_back(object.Id);
    }
    return entries;
}

}  // namespace qm
