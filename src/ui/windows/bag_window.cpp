/*
 * Shows the bag one tab at a time, 14 cells to a page. Opening, tapping a tab and refreshing after
 * a use all go through `SwitchTab`, which reads the entries anew.
 */
#include "ui/windows/bag_window.hpp"

#include <algorithm>

#include "foundation/format.hpp"
#include "foundation/ui_lookup.hpp"
#include "model/item_manager.hpp"
#include "scene/sound.hpp"
#include "ui/controls.hpp"
#include "ui/windows/detail_window.hpp"

namespace qm {
namespace {

constexpr int kCellsPerPage = 14;

}  // namespace

BagWin::BagWin() : WindowSwitchPage{{.name = "BagWin"}, kCellsPerPage} {}

void BagWin::Localize() {
    SetLabels(Bg, {{"Ttl", Lk::Bag}});
    tabs_.Localize();
}

void BagWin::OnClickTabBtn(Tab::Types tab) {
    Au::Ins().PlaySeBtn();
    SwitchTab(tab);
}

void BagWin::SwitchTab(Tab::Types tab) {
    slctTab_ = tab;
    tabs_.Select(tab);
    SetViewList(BagItem::List(tab));
    ResetPage();
}

void BagWin::InitPageCont(const Node& cell) {
    OnTap(cell, [this, cell] {
        // The cell's name has to be the key of an entry in the current `viewList`, as
        // `UpdatePageCont` sets it.
        const BagItem& entry = *std::ranges::find(viewList, cell.Name(), &BagItem::Key);
        // Items need their own overload, because the one for bag entries casts the id to an
        // `ObjId`.
        if (entry.IsItem()) return SubWin::Ins().Open(ItemMng::Ins().Get(static_cast<ItemId>(entry.Id)));
        SubWin::Ins().Open(entry);
    });
}

void BagWin::UpdatePageCont(const Node& cell, const BagItem& entry) {
    cell.SetName(entry.Key());
    Ugui::SetImg(cell, "Img", entry.Img());
    Ugui::SetTxt(cell, "Name", entry.Name());
    Ugui::SetActive(cell, "Lv", entry.HasLevels());
    Ugui::SetTxt(cell, "Lv/Text", entry.HasLevels() ? Format("{0} {1}", Lm::Get(Lk::Lv), entry.Lv) : "");
    Ugui::SetTxt(cell, "Cnt/Text", Format("x{0}", entry.Cnt));
}

}  // namespace qm
