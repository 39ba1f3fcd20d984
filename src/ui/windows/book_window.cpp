/*
 * Shows the book of goods in one of two modes, told apart by `pickaxe_`. Without a pickaxe, a tap
 * on an entry opens the info panel. With one, a tap leads through `AskToChoose` to `Choose`, which
 * adds the object, spends the pickaxe and opens the find in the gacha window. Closing the window
 * clears `pickaxe_`, so the next plain opening shows the ordinary book.
 */
#include "ui/windows/book_window.hpp"

#include "foundation/colors.hpp"
#include "foundation/format.hpp"
#include "foundation/resources.hpp"
#include "foundation/ui_lookup.hpp"
#include "masterdata/tables/object_table.hpp"
#include "model/book_manager.hpp"
#include "model/item_manager.hpp"
#include "model/object_manager.hpp"
#include "ui/controls.hpp"
#include "ui/screenshot.hpp"
#include "ui/window_manager.hpp"
#include "ui/windows/bag_window.hpp"
#include "ui/windows/detail_window.hpp"
#include "ui/windows/gacha_window.hpp"

namespace qm {
namespace {

constexpr int kCellsPerPage = 18;

// Both the question and the choice take the level from here, so the player gets the level that was
// announced.
int LevelDugBy(ItemId pickaxe) {
    return pickaxe == ItemId::Bag_PickelPlatinum ? ObjDef::MAX_LV : ObjDef::FIRST_LV;
}

}  // namespace

BookWin::BookWin() : WindowSwitchPage{{.name = "BookWin"}, kCellsPerPage}, infoWin_{Win.Find("InfoWin")} {
    SetViewList(BookMng::Ins().GetList());
    OnTap(infoWin_, "Bg/CloseBtn", [this] { infoWin_.SetActive(false); });
    Ugui::SetBtnOnClk(Bg, "CmrBtn", [] { Tweet::Ins().Do(true, Lm::Get(Lk::Book)); });
    // The name is read at the tap, so it is that of the entry shown last.
    Ugui::SetBtnOnClk(infoWin_, "Bg/CmrBtn", [this] { Tweet::Ins().Do(true, slctName_); });
}

void BookWin::Localize() {
    SetLabels(Bg, {{"Ttl", Lk::Book}});
}

void BookWin::OpenPickelView(ItemId pickaxe) {
    // Has to be set before `Open`, whose hook reads it to pick the header and draw the cells.
    pickaxe_ = pickaxe;
    Ugui::SetTxt(Bg, "Pickel", Lm::ItemName(pickaxe));
    Ugui::SetImg(Bg, "Pickel/Icon", Rs::LdItemImg(pickaxe));
    Open();
}

void BookWin::OpenInfoWin(int no) {
    const Book& entry = BookMng::Ins().Get(no);
    const ObjBs& base = ObjMng::Ins().GetBs(entry.ObjId);
    slctName_ = base.Name();

    infoWin_.SetActive(true);
    Ugui::SetTxt(infoWin_, "Bg/No/Text", Format("No.{0}", no));
    Ugui::SetTxt(infoWin_, "Bg/Name/Text", slctName_);
    Ugui::SetTxt(infoWin_, "Bg/Desc/Text", base.Desc());
    Ugui::SetTxt(infoWin_, "Bg/Cnt/Text", Format(Lm::Get(Lk::BkwCnt), entry.TotalCnt()));
    Ugui::SetImg(infoWin_, "Bg/Frm/Img", base.Img());
}

void BookWin::AfterOpenWindow() {
    const int percent = BookMng::Ins().ComplateRate();
    Ugui::SetTxt(Bg, "CompVal/Text", Format(Lm::Get(Lk::BkwCompVal), percent));
    Ugui::GetSld(Bg, "CompVal")->SetValue(static_cast<float>(percent));
    Ugui::SetActive(Bg, "CompVal", !pickaxe_);
    Ugui::SetActive(Bg, "Ttl", !pickaxe_);
    Ugui::SetActive(Bg, "Pickel", pickaxe_.has_value());
    UpdatePage();
}

void BookWin::InitPageCont(const Node& cell) {
    OnTap(cell, [this, cell] {
        const int no = Cvt::Str2Int(cell.Name());
        if (pickaxe_) return AskToChoose(*pickaxe_, BookMng::Ins().Get(no).ObjId);
        OpenInfoWin(no);
    });
}

void BookWin::UpdatePageCont(const Node& cell, const Book* const& entry) {
    const bool isSelectable = entry->IsHad() || pickaxe_;
    // The tap handler parses this name back into a number, so it must hold nothing else.
    cell.SetName(std::to_string(entry->No));
    Ugui::SetIntrct(cell, isSelectable);
    Ugui::SetActive(cell, "Name", !isSelectable);
    Ugui::SetImg(cell, "Img", Rs::LdObjImg(entry->ObjId));
    Ugui::SetClr<Image>(cell, "Img", isSelectable ? Clr::White : Clr::Brack);
}

void BookWin::AskToChoose(ItemId pickaxe, ObjId kind) {
    const int lv = LevelDugBy(pickaxe);
    WinMng::Ins().OpenMsgYnWin(Format(Lm::Get(Lk::MsgUsePickelToBook), Lm::ItemName(pickaxe),
                                      Lm::ObjName(kind), lv, ObjMng::Ins().GetAbTxt(kind, lv)),
                               "", true, [this, pickaxe, kind] { Choose(pickaxe, kind); });
}

void BookWin::Choose(ItemId pickaxe, ObjId kind) {
    // Asked again at the moment of the Yes, in case the pickaxe can no longer be used by then.
    if (!ItemMng::Ins().CanUse(pickaxe)) return;
    Obj& find = ObjMng::Ins().Add(kind);
    // `Save` has to come after this line for the dug level to be saved with the object.
    find.Lv = LevelDugBy(pickaxe);
    ObjMng::Ins().Save(find.Id);
    ItemMng::Ins().MinusCnt(pickaxe, 1, true);
    BookMng::Ins().Add(kind);

    // The detail dialog and the bag both show counts that have just changed, so both are filled
    // again before this window makes way for the find.
    SubWin::Ins().Open(ItemMng::Ins().Get(pickaxe));
    BagWin::Ins().UpdatePageFromSubWin();
    Close();
    GachaWin::Ins().OpenInfo(find.Id);
}

}  // namespace qm
