/*
 * Polls the held count on each update and rewrites the text only on a change; `shown_` starts
 * empty, so even a count of 0 is written once.
 */
#include "ui/purse.hpp"

#include "foundation/convert.hpp"
#include "foundation/ui_lookup.hpp"
#include "model/item_manager.hpp"

namespace qm {

Purse::Purse(const DataTree& settings) : item_{Cvt::StrToEnum<ItemId>(settings["item"].As<std::string>())} {}

void Purse::Update(float /*seconds*/) {
    const std::int64_t held = ItemMng::Ins().Get(item_).Cnt;
    if (held == shown_) return;
    shown_ = held;
    Ugui::SetTxt(Owner(), "Cnt", Cvt::Long2CommaStr(held));
}

}  // namespace qm
