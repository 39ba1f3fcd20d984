/*
 * Shows one thing in detail and offers to buy, recycle or use it. The overloads of `Open` for a
 * shop entry, a bag entry and an item fill their own section and call the shared one, which fills
 * the common fields and shows the section that fits the type. The actions later work from what is
 * remembered: `bagItem_` for recycling, `slctItem_` for use and the shop window's `SlctShop` for
 * buying.
 */
#include "ui/windows/detail_window.hpp"

#include "foundation/format.hpp"
#include "foundation/ui_lookup.hpp"
#include "model/item_manager.hpp"
#include "model/object_manager.hpp"
#include "model/quest_manager.hpp"
#include "model/shop_manager.hpp"
#include "scene/sound.hpp"
#include "ui/controls.hpp"
#include "ui/window_manager.hpp"
#include "ui/windows/bag_window.hpp"
#include "ui/windows/shop_window.hpp"

namespace qm {

// It does not hold the camera, since it opens over windows such as the bag that already do.
SubWin::SubWin()
    : Window{{.name = "SubWin", .holdsCamera = false}}, delSld_{Ugui::GetSld(Bg, "Del/SldGr/Sld")} {
    Ugui::SetBtnOnClk(Bg, "Buy/BuyBtn", [this] { Buy(); });
    Ugui::SetBtnOnClk(Bg, "Item/UseBtn", [this] { Use(); });
    Ugui::SetSlrOnVal(delSld_, [this](float) { ShowRecycleCount(); });
    WireSteppers(Bg.Find("Del/SldGr"));
    OnTap(Bg, "Del/DelBtn", [this] { AskToRecycle(); });
}

void SubWin::Localize() {
    SetLabels(Bg, {{"Del/Ttl", Lk::Del},
                   {"Del/DelBtn/Mgm/Text", Lk::Do},
                   {"Buy/Ttl", Lk::SpwNeedItem},
                   {"Buy/BuyBtn/Text", Lk::Buy},
                   {"Item/UseBtn/Text", Lk::Use},
                   {"CloseBtn/Text", Lk::Close}});
}

void SubWin::Open(const Shop& entry) {
    ShowPrice(Bg.Find("Buy/Mtl"), ShopMng::Ins().GetNeedItem(entry), "Cnt");
    // `Buy` ends by calling this overload again, so the button goes dead as soon as `CanBuy` turns
    // false.
    Ugui::SetIntrct(Bg, "Buy/BuyBtn", ShopMng::Ins().CanBuy(entry));

    Ware ware = Ware::Of(entry);
    ware.name = Format("{0} x {1}", ware.name, entry.Cnt);
    Open(Types::Buy, ware);
}

void SubWin::Open(const BagItem& entry) {
    bagItem_ = entry;
    const auto kind = static_cast<ObjId>(entry.Id);
    Ware ware = Ware::Of(kind, entry.Lv);
    // Lands leave here: they have no level to show and no use for the slider.
    if (!entry.HasLevels()) return Open(Types::None, ware);

    ware.name = Format("{0} Lv{1}", ware.name, entry.Lv);
    // A `PnlCnt` of 2 makes the further line end in "2x2".
    Open(entry.Type == Tab::Types::ObjGd ? Types::Del : Types::None, ware,
         Format("{0} {1}x{1}", Lm::Get(Lk::NeedLdCnt), ObjMng::Ins().GetBs(kind).PnlCnt));

    // Starts each entry at 0, so no earlier choice carries over. The direct call below brings the
    // texts up to date even if setting the value reports no change.
    delSld_->SetRange(0, static_cast<float>(ware.held));
    delSld_->SetValue(0);
    ShowRecycleCount();
}

void SubWin::Open(const Item& item) {
    // Only the address is kept, so the item has to outlive the dialog's use of it.
    slctItem_ = &item;
    Ugui::SetActive(Bg, "Item/UseBtn", ItemMng::Ins().HasUse(item.Id));
    Ugui::SetIntrct(Bg, "Item/UseBtn", ItemMng::Ins().CanUse(item.Id));
    Open(Types::Item, Ware::Of(item));
}

void SubWin::Open(Types type, const Ware& ware, const std::optional<std::string>& extra) {
    type_ = type;
    Ugui::SetImg(Bg, "Info/Frm/Img", ware.picture);
    Ugui::SetTxt(Bg, "Info/Data/Name/Text", ware.name);
    Ugui::SetTxt(Bg, "Info/Data/Cnt/Text", Format(Lm::Get(Lk::HoldVal), ware.held));
    Ugui::SetActive(Bg, "Info/Data/Lv", extra.has_value());
    Ugui::SetTxt(Bg, "Info/Data/Lv/Text", extra.value_or(""));
    Ugui::SetActive(Bg, "Ab", !ware.description.empty());
    Ugui::SetTxt(Bg, "Ab/Text", ware.description);
    Ugui::SetActive(Bg, "Del", type == Types::Del);
    Ugui::SetActive(Bg, "Buy", type == Types::Buy);
    Ugui::SetActive(Bg, "Item", type == Types::Item);
    // The name of the base is needed, because the overloads here hide its `Open`. It also runs
    // when the dialog is already open, as after a purchase.
    Window::Open();
}

void SubWin::AfterCloseWindow() {
    // The shop's page is updated once on closing, not after each purchase.
    if (type_ == Types::Buy) ShopWin::Ins().UpdatePageBySubWin();
}

void SubWin::Buy() {
    // `SlctShop` has to point to the entry that this dialog shows.
    const Shop& entry = *ShopWin::Ins().SlctShop;
    if (!ShopMng::Ins().CanBuy(entry)) return;
    Au::Ins().PlaySeBuy();
    ShopMng::Ins().Buy(entry);
    Open(entry);
}

void SubWin::Use() {
    Au::Ins().PlaySeUse();
    ItemMng::Ins().Use(slctItem_->Id);
    BagWin::Ins().UpdatePageFromSubWin();
    if (!ItemMng::Ins().CanUse(slctItem_->Id)) return Close();
    Open(*slctItem_);
}

int SubWin::RecycleCount() const {
    // The cast drops the fraction, so 2.7 counts as 2.
    return static_cast<int>(delSld_->Value());
}

std::int64_t SubWin::RecycleCrystals() const {
    return ObjMng::Ins().GetDelCnt(static_cast<ObjId>(bagItem_.Id), bagItem_.Lv, RecycleCount());
}

void SubWin::ShowRecycleCount() {
    Ugui::SetTxt(Bg, "Del/SldGr/Cnt", Format("{0} / {1}", RecycleCount(), static_cast<int>(delSld_->Max())));
    Ugui::SetTxt(Bg, "Del/DelBtn/Mgm/Cnt", Format("x {0}", RecycleCrystals()));
    Ugui::SetIntrct(Bg, "Del/DelBtn", RecycleCount() != 0);
}

void SubWin::AskToRecycle() {
    WinMng::Ins().OpenMsgYnWin(
        Format(Lm::Get(Lk::MsgDelObj), bagItem_.Name(), RecycleCount(), RecycleCrystals()), "", true,
        [this] { Recycle(); });
}

void SubWin::Recycle() {
    // Comes first because the amount is worked out from `bagItem_` and the slider, and `bagItem_`
    // is cleared below.
    WinMng::Ins().OpenMsgOkWin(Format(Lm::Get(Lk::MsgGet), Lm::ItemName(ItemId::Mtl_Mgm), RecycleCrystals()));
    const int count = ObjMng::Ins().Del(static_cast<ObjId>(bagItem_.Id), bagItem_.Lv, RecycleCount());
    bagItem_ = {};
    Close();
    BagWin::Ins().UpdatePageFromSubWin();
    // The quest advances by the number that `Del` returned, not by the slider's.
    QstMng::Ins().AddVal(QstId::DelGoods, count);
}

}  // namespace qm
