/*
 * Shows the shop's entries tab by tab, fourteen cells to a page. Drawing a cell names it after its
 * entry's id; a tap turns that name back into the entry, keeps it in SlctShop and opens SubWin on
 * it.
 */
#include "ui/windows/shop_window.hpp"

#include "foundation/colors.hpp"
#include "foundation/convert.hpp"
#include "foundation/format.hpp"
#include "foundation/ui_lookup.hpp"
#include "model/island_manager.hpp"
#include "model/shop_manager.hpp"
#include "scene/sound.hpp"
#include "ui/controls.hpp"
#include "ui/windows/detail_window.hpp"
#include "ui/windows/wares.hpp"

namespace qm {
namespace {

constexpr int kCellsPerPage = 14;

}  // namespace

ShopWin::ShopWin() : WindowSwitchPage{{.name = "ShopWin"}, kCellsPerPage} {}

void ShopWin::Localize() {
    SetLabels(Bg, {{"Ttl", Lk::Shop}});
    tabs_.Localize();
}

void ShopWin::OnClickTabBtn(Tab::Types tab) {
    // Played here and not in SwitchTab, which AfterOpenWindow also calls without a tab being
    // tapped.
    Au::Ins().PlaySeBtn();
    SwitchTab(tab);
}

void ShopWin::SwitchTab(Tab::Types tab) {
    tabs_.Select(tab);
    SetViewList(ShopMng::GetShopList(tab));
    ResetPage();
}

void ShopWin::InitPageCont(const Node& cell) {
    OnTap(cell, [this, cell] {
        // Looked up at the tap, because paging and tabs give the same cell other entries.
        SlctShop = ShopMng::GetShop(Cvt::StrToEnum<ShopId>(cell.Name()));
        SubWin::Ins().Open(*SlctShop);
    });
}

void ShopWin::UpdatePageCont(const Node& cell, const Shop* const& entry) {
    const Ware ware = Ware::Of(*entry);
    const bool isLocked = !IlMng::Ins().OverLv(entry->NeedIlLv);
    const bool isOnSale = !isLocked && !ShopMng::IsSoldOut(*entry);

    cell.SetName(Cvt::EnumToStr(entry->Id));
    Ugui::SetIntrct(cell, isOnSale);
    Ugui::SetImg(cell, "Img", ware.picture);
    Ugui::SetClr<Image>(cell, "Img", isLocked ? Clr::Brack : Clr::White);
    Ugui::SetTxt(cell, "Name", ware.name);
    Ugui::SetTxt(cell, "Cnt/Text", Format("x {0}", entry->Cnt));
    ShowPrice(cell.Find("Mtl"), ShopMng::Ins().GetNeedItem(*entry), "Cnt");
    Ugui::SetActive(cell, "NeedLv", !isOnSale);
    // One label serves both reasons. An entry that is both locked and sold out counts as locked
    // and shows the level it needs.
    Ugui::SetTxt(cell, "NeedLv", Format(Lm::Get(isLocked ? Lk::SpwNeedLv : Lk::SpwMaxCnt), entry->NeedIlLv));
}

}  // namespace qm
