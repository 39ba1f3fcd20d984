/*
 * Runs a dig from the button through a yes/no question to the result. One find goes straight to
 * the info panel, several go to a grid whose cells open that same panel. The views share one
 * window, so each step switches the background and the two panels by hand. A cell's node name
 * holds the instance id of its find, and the active state of the panel's effect node decides
 * whether the reveal plays.
 */
#include "ui/windows/gacha_window.hpp"

#include <array>

#include "foundation/convert.hpp"
#include "foundation/format.hpp"
#include "foundation/run_flags.hpp"
#include "foundation/ui_lookup.hpp"
#include "masterdata/def.hpp"
#include "model/book_manager.hpp"
#include "model/object_manager.hpp"
#include "scene/sound.hpp"
#include "ui/controls.hpp"
#include "ui/window_manager.hpp"
#include "ui/windows/dig_reveal.hpp"
#include "ui/windows/tutorial_window.hpp"

namespace qm {
namespace {

constexpr std::array kDigCounts{1, 5, 10};

Node DigButton(const Node& bg, int count) {
    return bg.Find(Format("{0}Btn", count));
}

}  // namespace

GachaWin::GachaWin()
    : Window{{.name = "GachaWin", .closeBtn = "CloseBtn"}},
      infoPnl_{Win.Find("InfoPnl")},
      getPnl_{Win.Find("GetPnl")} {
    for (const int count : kDigCounts)
        Ugui::SetBtnOnClk(DigButton(Bg, count), [this, count] { AskToDig(count); });
    for (const Node& cell : getPnl_.Find("Bg").Children()) {
        // The name is read at the tap, because each new dig refills the cells.
        OnTap(cell, [this, cell] { UpdateInfoPnl(Cvt::Str2Int(cell.Name())); });
    }
    OnTap(getPnl_, "CloseBtn", [this] { CloseGrid(); });
    OnTap(infoPnl_, "Bg/CloseBtn", [this] { CloseInfoPnl(); });
}

void GachaWin::Localize() {
    for (const int count : kDigCounts) {
        Ugui::SetTxt(DigButton(Bg, count), "Ttl", Format("{0} x {1}", Lm::Get(Lk::Gacha), count));
        Ugui::SetTxt(DigButton(Bg, count), "Val/Text", Format("x {0}", count * Def::GACHA_VAL));
    }
    SetLabels(Win, {{"Bg/Ttl", Lk::Gacha},
                    {"CloseBtn/Text", Lk::Close},
                    {"GetPnl/CloseBtn/Text", Lk::Back},
                    {"InfoPnl/Bg/CloseBtn/Text", Lk::Close}});
}

void GachaWin::OpenInfo(int objId) {
    Open();
    UpdateInfoPnl(objId);
    // Makes closing the panel close the window too.
    isShowInfo_ = true;
}

void GachaWin::AfterOpenWindow() {
    UpdateMainBtn();
    if (Tmp::Ins().IsTutorial) CloseBtn.SetActive(false);
}

void GachaWin::UpdateMainBtn() {
    for (const int count : kDigCounts) Ugui::SetIntrct(DigButton(Bg, count), ObjMng::Ins().CanGacha(count));
}

void GachaWin::AskToDig(int count) {
    if (count == 1) TutorialWin::Ing().Show(TtrId::Ttr_2_2);
    Au::Ins().PlaySeBtn();
    WinMng::Ins().OpenMsgYnWin(Format(Lm::Get(Lk::GcwConfirmMsg), count * Def::GACHA_VAL, count), "", true,
                               [this, count] { Dig(count); });
}

void GachaWin::Dig(int count) {
    Au::Ins().PlaySeGacha();
    const auto finds = ObjMng::Ins().GachaCheckMgmCnt(count);
    // Without a result the window stays as it was, buttons included.
    if (!finds) return;

    UpdateMainBtn();
    isOne_ = count == 1;
    // Besides showing the rays, this tells UpdateInfoPnl to play the reveal. After a dig of
    // several it is off, so a cell tapped in the grid shows its find at once.
    Ugui::SetActive(infoPnl_, "Effect", isOne_);
    if (isOne_) return UpdateInfoPnl(finds->front().Id);
    ShowGrid(*finds);
}

void GachaWin::ShowGrid(const std::vector<Obj>& finds) {
    getPnl_.SetActive(true);
    SwitchBg(false);
    FillChildren(getPnl_.Find("Bg"), finds, [](const Node& cell, const Obj& find) {
        const ObjBs& base = ObjMng::Ins().GetBs(find.BsId);
        // The tap handler from the constructor parses this back into an id.
        cell.SetName(std::to_string(find.Id));
        Ugui::SetImg(cell, "Img", base.Img());
        Ugui::SetTxt(cell, "Name", base.Name());
        Ugui::SetActive(cell, "NewIc", BookMng::Ins().IsNew(find.BsId));
    });
    // Comes after the filling, since the length of the reveal depends on the number of cells.
    DigReveal::PlayGrid(getPnl_.Find("Bg"));
}

void GachaWin::CloseGrid() {
    SwitchBg(true);
    UpdateMainBtn();
    getPnl_.SetActive(false);
}

void GachaWin::UpdateInfoPnl(int objId) {
    SwitchInfoPnl(true);
    // Hides the dig buttons and the close button, so the panel is left by its own button.
    SwitchBg(false);

    const ObjMng& objects = ObjMng::Ins();
    const ObjBs& base = objects.GetBs(objId);
    const Node info = infoPnl_.Find("Bg/Info");
    Ugui::SetImg(info, "Frm/Img", base.Img());
    Ugui::SetTxt(info, "Name/Text", objects.GetNameLv(objId));
    Ugui::SetTxt(info, "Desc/Text", base.Desc());
    Ugui::SetActive(info, "NewIc", BookMng::Ins().IsNew(base.Id));
    Ugui::SetTxt(infoPnl_, "Bg/Ab/Text", objects.GetAbTxt(objId));

    if (infoPnl_.Find("Effect").IsActive()) return DigReveal::PlaySingle(infoPnl_);
    // The panel may still hold a pose from a reveal that was cut short, so it is put into the end
    // pose explicitly.
    DigReveal::SkipSingle(infoPnl_);
}

void GachaWin::CloseInfoPnl() {
    SwitchInfoPnl(false);
    // A find opened from the grid leads back to the grid alone.
    SwitchBg(!getPnl_.IsActive());
    if (isOne_) TutorialWin::Ing().Show(TtrId::Ttr_2_3);
    // The flag is cleared as it is read; otherwise the next panel closed after an ordinary opening
    // would take the window with it.
    if (std::exchange(isShowInfo_, false)) Close();
}

void GachaWin::SwitchBg(bool isShown) {
    Bg.SetActive(isShown);
    CloseBtn.SetActive(isShown);
}

}  // namespace qm
