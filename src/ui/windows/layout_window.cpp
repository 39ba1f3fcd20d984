#include "ui/windows/layout_window.hpp"

#include <algorithm>
#include <array>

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

struct TabButton {
    std::string_view name;
    Types type;
};
constexpr std::array<TabButton, 3> kTabs{{{"LdBtn", Types::Land}, {"TrBtn", Types::Tree}, {"GdBtn", Types::Goods}}};

bool IsTutorialDone() {
    return Data::Ins().Ttr.IsComp;
}

bool Holds(const LayoutItem& entry, int id) {
    return std::ranges::find(entry.Ids, id) != entry.Ids.end();
}

void Describe(const Node& card, int id) {
    const ObjMng& objects = ObjMng::Ins();
    const ObjBs& kind = objects.GetBs(id);
    const std::string name = kind.Type == Types::Land ? kind.Name() : Format("{0} {1} {2}", kind.Name(), Lm::Get(Lk::Lv), objects.Get(id).Lv);
    ShowObjectCard(card, kind, Format("[{0}]: {1}", Lm::Get(Lk::Name), name),
                   Format("[{0}]:{1}", Lm::Get(Lk::Ab), objects.GetAbTxt(id)));
}

}  // namespace

LayoutWin::LayoutWin()
    : WindowSwitchPage{{.name = "LayoutWin", .closeBtn = "CloseBtn", .holdsCamera = false}, kCellsPerPage} {
    for (const TabButton& tab : kTabs) Ugui::SetBtnOnClk(tabs_, tab.name, [this, tab] { TapTab(tab.type); });
    Tw::FlashGraphicColor(*Ugui::GetTxt(tabMsg_, "Text"), Clr::Clear2, kFlashSeconds);
    OnTap(Win, "ClctAllBtn", [this] {
        WinMng::Ins().OpenMsgYnWin(Lm::Get(Lk::LwClctAllMsg), "", true, [this] { CollectAll(); });
    });
    OnTap(pnlInfo_, "BtnList/ClctBtn", [this] { Collect(); });
    Ugui::SetBtnOnClk(pnlInfo_, "BtnList/ChangeBtn", [this] { Change(); });
}

void LayoutWin::Localize() {
    SetLabels(tabs_, {{"LdBtn/Text", Lk::Land}, {"TrBtn/Text", Lk::Tree}, {"GdBtn/Text", Lk::Goods}});
    SetLabels(Win, {{"CloseBtn/Text", Lk::LwComp}, {"ClctAllBtn/Text", Lk::ClctAll}});
    SetLabels(pnlInfo_, {{"BtnList/ClctBtn/Text", Lk::Collect}, {"BtnList/ChangeBtn/Text", Lk::IwChange}});
}

void LayoutWin::AfterOpenWindow() {
    Top::Ins().CloseBtn();
    InfoWin::Ins().Close();
    Vm::Ins().UpdateCanPutPnlActive();
    SetView(Types::Land);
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
    if (type == Tab::Types::ObjTr) Ugui::SetActive(tabs_, "TrBtn", true);
    if (type == Tab::Types::ObjGd) Ugui::SetActive(tabs_, "GdBtn", true);
    if (type == Tab::Types::Item) CloseBtn.SetActive(true);
}

void LayoutWin::TapTab(Types type) {
    if (type == Types::Land && !IsTutorialDone()) return;
    Au::Ins().PlaySeBtn();
    SetView(type);
}

void LayoutWin::SetView(Types type) {
    tab_ = type;
    Unpick();
    if (type == Types::Tree) TutorialWin::Ing().Show(TtrId::Ttr_0_5);
    for (const TabButton& tab : kTabs) Ugui::SetIntrct(tabs_, tab.name, tab.type != type);
    UpdateViewList();
    ResetPage();
}

void LayoutWin::UpdateViewList() {
    std::vector<LayoutItem> entries;
    for (const Obj& object : ObjMng::Ins().SortList(tab_)) {
        if (entries.empty() || entries.back().ObjId != object.BsId || entries.back().Lv != object.Lv) {
            entries.push_back({object.BsId, object.Lv, {}});
        }
        entries.back().Ids.push_back(object.Id);
        // What was just collected may now stand before the pick in its entry.
        if (object.Id == pick_) pick_ = entries.back().Ids.front();
    }
    SetViewList(std::move(entries));
}

void LayoutWin::InitPageCont(const Node& cell) {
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
    Ugui::SetActive(cell, "Lv", tab_ != Types::Land);
}

void LayoutWin::TapCell(int id) {
    if (id != pick_) {
        Pick(id);
    } else if (IsTutorialDone()) {
        Unpick();
    }
    UpdatePage();
}

void LayoutWin::Pick(int id) {
    const ObjBs& kind = ObjMng::Ins().GetBs(id);
    if (kind.Type == Types::Land) TutorialWin::Ing().Show(TtrId::Ttr_0_2);
    if (kind.Type == Types::Tree) TutorialWin::Ing().Show(TtrId::Ttr_0_6);
    pick_ = id;
    MarkPlaces();

    const std::string footprint = kind.PnlCnt > 1 ? Format(Lm::Get(Lk::LwPutMsg2), kind.PnlCnt) + '\n' : "";
    tabMsg_.SetActive(true);
    Ugui::SetTxt(tabMsg_, "Text", footprint + Lm::Get(Lk::LwPutMsg));
    Describe(bagInfo_, id);
    UpdatePnlBtnList();
}

void LayoutWin::Unpick() {
    pick_ = Pnl::kNone;
    Vm::Ins().CloseCanPut2();
    tabMsg_.SetActive(false);
    bagInfo_.SetActive(false);
    UpdatePnlBtnList();
}

void LayoutWin::MarkPlaces() const {
    if (pick_ == Pnl::kNone) return;
    const ObjBs& kind = ObjMng::Ins().GetBs(pick_);
    if (kind.Type == Types::Land) {
        Vm::Ins().OpenCanPutLd(kind.PnlCnt);
    } else {
        Vm::Ins().OpenCanPutBl(kind.PnlCnt);
    }
}

void LayoutWin::UpdateCont() {
    const auto entry = std::ranges::find_if(viewList, [this](const LayoutItem& item) { return Holds(item, pick_); });
    if (entry == viewList.end()) return;

    std::erase(entry->Ids, pick_);
    if (entry->Ids.empty()) {
        viewList.erase(entry);
        Unpick();
    } else {
        pick_ = entry->Ids.front();
    }
    UpdateMaxPageCnt();
    UpdatePage();
}

void LayoutWin::UpdatePnlInfo(int id) {
    if (id == described_) return ClosePnlInfo();
    described_ = id;
    Describe(pnlInfo_, id);
    Ugui::SetActive(pnlInfo_, "BtnList", ObjMng::Ins().Get(id).BsId != ObjId::Tr_BigTree);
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
        return objects.Get(panel->LdId).BsId != picked.Id && (!panel->HasBl() || objects.GetBs(panel->BlId).PnlCnt == 1);
    }
    if (!panel->HasBl()) return false;
    const Obj& placed = objects.Get(panel->BlId);
    if (placed.BsId == picked.Id) return placed.Lv != objects.Get(pick_).Lv;
    return objects.GetBs(placed.BsId).PnlCnt == picked.PnlCnt;
}

void LayoutWin::Change() {
    if (!CanChange()) return;
    Au::Ins().PlaySeBtn();
    const Pnl& panel = *Vm::Ins().SlctPnl();
    if (ObjMng::Ins().GetBs(pick_).Type == Types::Land) {
        Vm::Ins().ChangeLd(panel.Id, pick_);
        if (!panel.HasBl()) UpdatePnlInfo(panel.LdId);
    } else {
        Vm::Ins().Collect();
        Vm::Ins().Put(panel);
    }
    Ugui::SetIntrct(pnlInfo_, "BtnList/ChangeBtn", false);
    UpdateViewList();
    UpdatePage();
}

void LayoutWin::Collect() {
    Vm::Ins().Collect();
    UpdateViewList();
    UpdatePage();
    MarkPlaces();
    if (const Pnl* panel = Vm::Ins().SlctPnl()) {
        UpdatePnlInfo(panel->LdId);
    } else {
        ClosePnlInfo();
    }
}

void LayoutWin::CollectAll() {
    Vm::Ins().CollectAll([this] {
        SetView(tab_);
        ClosePnlInfo();
    });
}

}  // namespace qm
