#include "ui/purse.hpp"

#include "foundation/convert.hpp"
#include "foundation/ui_lookup.hpp"
#include "model/item_manager.hpp"

namespace qm {

Purse::Purse(const DataTree& settings) : item_{Cvt::StrToEnum<ItemId>(settings["item"].As<std::string>())} {}

void Purse::Update(float /*seconds*/) {
    Ugui::SetTxt(Owner(), "Cnt", Cvt::Long2CommaStr(ItemMng::Ins().Get(item_).Cnt));
}

}  // namespace qm
