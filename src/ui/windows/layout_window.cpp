/*
 * Keeps two choices side by side: the pick from the bag, held here, and the panel selected on the
 * island, held by the view. Picking updates the place hints, the message, the bag description and
 * the change button together. Placing, collecting and changing alter the bag, so the list is then
 * rebuilt or trimmed and the page redrawn. An entry stands for several like instances, and the
 * pick has to be the first of its entry for the cell to show as picked.
 */
#include "ui/windows/layout_window.hpp"

#include <algorithm>

#include "foundation/colors.hpp"
#include "foundation/format.hpp"
#include "foundation/resources.hpp"
#include "foundation/tween_shortcuts.hpp"
#include "foundation/ui_lookup.hpp"
#include "model/object_manager.hpp"
#include "scene/island_view.hpp"
#include "scene/sound.hpp"
#include "ui/controls.hpp"
#include "ui/hud/main_hud.hpp"
#include "ui/object_card.hpp"
#include "ui/window_manager.hpp"
#include "ui/windows/info_window.hpp"
#include "ui/windows/tutorial_window.hpp"

namespace qm {
namespace {

using Types = ObjBs::Types;

constexpr int kCellsPerPage = 10;
constexpr float kFlashSeconds = 1;

bool IsTutorialDone() {
    return Data::Ins().Ttr.IsComp;
}

auto FindHolder(std::vector<LayoutItem>& entries, int id) {
    // Searches the whole entry, not just its first instance, because a rebuilt list may have moved
    // the id back. Without a match it gives the end iterator.
    return std::ranges::find_if(
        entries, [id](const LayoutItem& entry) { return std::ranges::count(entry.Ids, id) > 0; });
}

void Describe(const Node& card, int id) {
    const ObjMng& objects = ObjMng::Ins();
    const ObjBs& kind = objects.GetBs(id);
    // Land is shown without a level.
    const std::string name = kind.Type == Types::Land
                                 ? kind.Name()
                                 : Format("{0} {1} {2}", kind.Name(), Lm::Get(Lk::Lv), objects.Get(id).Lv);
    ShowObjectCard(card, kind, Format("[{0}]: {1}", Lm::Get(Lk::Name), name),
                   Format("[{0}]:{1}", Lm::Get(Lk::Ab), objects.GetAbTxt(id)));
}

}  // namespace

LayoutWin::LayoutWin()
    : WindowSwitchPage{{.name = "LayoutWin", .closeBtn = "CloseBtn", .holdsCamera = false}, kCellsPerPage} {
    Tw::FlashGraphicColor(*Ugui::GetTxt(tabMsg_, "Text"), Clr::Clear2, kFlashSeconds);
    OnTap(Win, "ClctAllBtn", [this] {
        WinMng::Ins().OpenMsgYnWin(Lm::Get(Lk::LwClctAllMsg), "", true, [this] { CollectAll(); });
    });
    OnTap(pnlInfo_, "BtnList/ClctBtn", [this] { Collect(); });
    Ugui::SetBtnOnClk(pnlInfo_, "BtnList/ChangeBtn", [this] { Change(); });
}

void LayoutWin::Localize() {
    tabs_.Localize();
    SetLabels(Win, {{"CloseBtn/Text", Lk::LwComp}, {"ClctAllBtn/Text", Lk::ClctAll}});
    SetLabels(pnlInfo_, {{"BtnList/ClctBtn/Text", Lk::Collect}, {"BtnList/ChangeBtn/Text", Lk::IwChange}});
}

void LayoutWin::AfterOpenWindow() {
    Top::Ins().CloseBtn();
    // Closing it also ends a move in progress and drops the selection, so layout mode starts clear
    // of both.
    InfoWin::Ins().Close();
    Vm::Ins().UpdateCanPutPnlActive();
    SetView(Tab::Types::ObjLd);
    ClosePnlInfo();
    Ugui::SetActive(Win, "ClctAllBtn", IsTutorialDone());
}

void LayoutWin::AfterCloseWindow() {
    Top::Ins().OpenBtn();
    Vm::Ins().SlctPnlClear();
    Vm::Ins().CloseCanPut();
    TutorialWin::Ing().Show(TtrId::Ttr_1_1);
}

void LayoutWin::ShowBtn(Tab::Types type) {
    // This only ever shows things; nothing here hides a tab again.
    if (type == Tab::Types::ObjTr) Ugui::SetActive(Bg, "Tab/TrBtn", true);
    if (type == Tab::Types::ObjGd) Ugui::SetActive(Bg, "Tab/GdBtn", true);
    if (type == Tab::Types::Item) CloseBtn.SetActive(true);
}

void LayoutWin::OnClickTabBtn(Tab::Types tab) {
    // Until the tutorial is done the land tab ignores taps, though the window still opens on it.
    if (tab == Tab::Types::ObjLd && !IsTutorialDone()) return;
    Au::Ins().PlaySeBtn();
    SetView(tab);
}

void LayoutWin::SetView(Tab::Types tab) {
    tab_ = tab;
    // The old pick belongs to the tab being left, so it goes before the new list is built.
    Pick(Pnl::kNone);
    if (tab == Tab::Types::ObjTr) TutorialWin::Ing().Show(TtrId::Ttr_0_5);
    tabs_.Select(tab);
    UpdateViewList();
    ResetPage();
}

void LayoutWin::UpdateViewList() {
    SetViewList(LayoutItem::List(tab_));
    // What was just collected may now stand before the pick in its entry.
    if (const auto entry = FindHolder(viewList, pick_); entry != viewList.end()) pick_ = entry->Ids.front();
}

void LayoutWin::InitPageCont(const Node& cell) {
    // Cells are reused from page to page, so the id is read from the name at the tap.
    Ugui::SetBtnOnClk(cell, [this, cell] { TapCell(Cvt::Str2Int(cell.Name())); });
}

void LayoutWin::UpdatePageCont(const Node& cell, const LayoutItem& entry) {
    const bool isPicked = entry.Ids.front() == pick_;
    cell.SetName(std::to_string(entry.Ids.front()));
    Ugui::SetImg(cell, Rs::LdObjImg(entry.ObjId));
    Ugui::SetEnbBhv<Animator>(cell, isPicked);
    Ugui::SetActive(cell, "Ring", isPicked);
    Ugui::SetTxt(cell, "Cnt/Text", Format("x {0}", entry.Ids.size()));
    Ugui::SetTxt(cell, "Lv/Text", Format("Lv {0}", entry.Lv));
    Ugui::SetActive(cell, "Lv", tab_ != Tab::Types::ObjLd);
}

void LayoutWin::TapCell(int id) {
    if (id != pick_) {
        if (tab_ == Tab::Types::ObjLd) TutorialWin::Ing().Show(TtrId::Ttr_0_2);
        if (tab_ == Tab::Types::ObjTr) TutorialWin::Ing().Show(TtrId::Ttr_0_6);
        Pick(id);
    } else if (IsTutorialDone()) {
        Pick(Pnl::kNone);
    }
    UpdatePage();
}

void LayoutWin::Pick(int id) {
    // Set first, since the four updates below read it.
    pick_ = id;
    MarkPlaces();
    UpdateTabMsg();
    UpdateBagInfo();
    UpdatePnlBtnList();
}

void LayoutWin::UpdateBagInfo() const {
    if (pick_ == Pnl::kNone) return bagInfo_.SetActive(false);
    Describe(bagInfo_, pick_);
}

void LayoutWin::UpdateTabMsg() const {
    tabMsg_.SetActive(pick_ != Pnl::kNone);
    if (pick_ == Pnl::kNone) return;
    const int side = ObjMng::Ins().GetBs(pick_).PnlCnt;
    // An object of side 2 gets an extra first line about its size; one of side 1 gets none.
    const std::string footprint = side > 1 ? Format(Lm::Get(Lk::LwPutMsg2), side) + '\n' : "";
    Ugui::SetTxt(tabMsg_, "Text", footprint + Lm::Get(Lk::LwPutMsg));
}

void LayoutWin::MarkPlaces() const {
    if (pick_ == Pnl::kNone) return Vm::Ins().CloseCanPut2();
    const ObjBs& kind = ObjMng::Ins().GetBs(pick_);
    if (kind.Type == Types::Land) {
        Vm::Ins().OpenCanPutLd(kind.PnlCnt);
    } else {
        Vm::Ins().OpenCanPutBl(kind.PnlCnt);
    }
}

void LayoutWin::UpdateCont() {
    const auto entry = FindHolder(viewList, pick_);
    if (entry == viewList.end()) return;

    // From {4, 7} with 4 placed, 7 takes over. From {4} alone the entry disappears and the pick is
    // dropped, which also removes the hints.
    std::erase(entry->Ids, pick_);
    if (entry->Ids.empty()) {
        viewList.erase(entry);
        Pick(Pnl::kNone);
    } else {
        // Assigned directly, as the next instance has the same kind and level and the hints and
        // message still fit it.
        pick_ = entry->Ids.front();
    }
    // The list was trimmed in place, so the page count has to be brought up to date here.
    UpdateMaxPageCnt();
    UpdatePage();
}

void LayoutWin::UpdatePnlInfo(int id) {
    if (id == described_) return ClosePnlInfo();
    described_ = id;
    Describe(pnlInfo_, id);
    Ugui::SetActive(pnlInfo_, "BtnList", ObjMng::Ins().Get(id).BsId != ObjId::Tr_BigTree);
    // Whether a change is possible depends on the selected panel as well as on the pick.
    UpdatePnlBtnList();
}

void LayoutWin::ClosePnlInfo() {
    described_ = Pnl::kNone;
    pnlInfo_.SetActive(false);
}

void LayoutWin::UpdatePnlBtnList() {
    Ugui::SetIntrct(pnlInfo_, "BtnList/ChangeBtn", CanChange());
}

bool LayoutWin::CanChange() const {
    const Pnl* panel = Vm::Ins().SlctPnl();
    if (pick_ == Pnl::kNone || !panel || !panel->HasLd()) return false;

    const ObjMng& objects = ObjMng::Ins();
    const ObjBs& picked = objects.GetBs(pick_);
    if (picked.Type == Types::Land) {
        // Land must differ in kind, and what stands on it may cover no more than one panel.
        return objects.Get(panel->LdId).BsId != picked.Id &&
               (!panel->HasBl() || objects.GetBs(panel->BlId).PnlCnt == 1);
    }
    if (!panel->HasBl()) return false;
    const Obj& placed = objects.Get(panel->BlId);
    // Within one kind the level must differ: a level 5 may replace a level 2, but not another
    // level 5.
    if (placed.BsId == picked.Id) return placed.Lv != objects.Get(pick_).Lv;
    // Different kinds can be swapped when their footprints are equal, such as 2 for 2.
    return objects.GetBs(placed.BsId).PnlCnt == picked.PnlCnt;
}

void LayoutWin::Change() {
    if (!CanChange()) return;
    Au::Ins().PlaySeBtn();
    const Pnl& panel = *Vm::Ins().SlctPnl();
    if (ObjMng::Ins().GetBs(pick_).Type == Types::Land) {
        Vm::Ins().ChangeLd(panel.Id, pick_);
        // With an object on the panel the description is of that object, so it need not change
        // with the land.
        if (!panel.HasBl()) UpdatePnlInfo(panel.LdId);
    } else {
        // The old object leaves first, so that its place is free for the new one.
        Vm::Ins().Collect();
        Vm::Ins().Put(panel);
    }
    // The pick now matches what is placed in kind and level, so changing again would do nothing.
    Ugui::SetIntrct(pnlInfo_, "BtnList/ChangeBtn", false);
    UpdateViewList();
    UpdatePage();
}

void LayoutWin::Collect() {
    Vm::Ins().Collect();
    UpdateViewList();
    UpdatePage();
    // The place that was freed may now suit the pick, so the hints are worked out again.
    MarkPlaces();
    if (const Pnl* panel = Vm::Ins().SlctPnl()) {
        // What remains is the land under the collected object, so the description moves on to it.
        UpdatePnlInfo(panel->LdId);
    } else {
        ClosePnlInfo();
    }
}

void LayoutWin::CollectAll() {
    Vm::Ins().CollectAll([this] {
        // Runs as the callback of the collecting, so the list is rebuilt from the refilled bag,
        // with the pick dropped.
        SetView(tab_);
        ClosePnlInfo();
    });
}

}  // namespace qm
