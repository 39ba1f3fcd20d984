/*
 * Acts on whichever panel the island view has selected, and asks for it afresh in each action
 * instead of keeping it. Actions change the model first and then have the view redraw from it;
 * levelling up and collecting also call Open again to rebuild the texts and buttons. Move mode is
 * shared state in three places, namely the mode, the hints on the island and a line on the HUD,
 * and LeaveMoveMode clears them together.
 */
#include "ui/windows/info_window.hpp"

#include "foundation/format.hpp"
#include "foundation/run_flags.hpp"
#include "foundation/ui_lookup.hpp"
#include "model/ability_manager.hpp"
#include "model/object_manager.hpp"
#include "model/panel_manager.hpp"
#include "model/quest_manager.hpp"
#include "model/record_manager.hpp"
#include "scene/island_view.hpp"
#include "scene/sound.hpp"
#include "ui/controls.hpp"
#include "ui/hud/main_hud.hpp"
#include "ui/window_manager.hpp"
#include "ui/windows/tutorial_window.hpp"

namespace qm {
namespace {

constexpr float kLevelUpLineSeconds = 3;

std::string NameLine(int ldId, int blId) {
    const ObjMng& objects = ObjMng::Ins();
    // The object takes precedence over its land and adds its level; bare land gives just a name,
    // and neither gives an empty line.
    if (blId == Pnl::kNone) return ldId == Pnl::kNone ? "" : objects.GetBs(ldId).Name();
    return Format("{0} {1}{2}", objects.GetBs(blId).Name(), Lm::Get(Lk::Lv), objects.Get(blId).Lv);
}

/// What the first ability gives now and at the next level.
std::string ValueLine(const ObjBs& kind, int level) {
    const auto valueAt = [&](int lv) {
        return std::to_string(kind.Abs.front().ValAt(lv)) + (kind.Type == ObjBs::Types::Goods ? "%" : "");
    };
    // At level 3 this shows the values for 3 and 4, so it is called only below the last level.
    return Format(Lm::Get(Lk::UpVal), valueAt(level), valueAt(level + 1));
}

void Turn(bool isRight) {
    const Pnl* panel = Vm::Ins().SlctPnl();
    if (!panel) return;
    Au::Ins().PlaySeBtn();
    PnlMng::Ins().RotateBu(panel->Id, isRight);
    Vm::Ins().SetBlDrct(panel->Id);
    Vm::Ins().SetBalloonRotate();
}

void ChangeHeight(bool isUp) {
    const Pnl* panel = Vm::Ins().SlctPnl();
    if (!panel) return;
    Au::Ins().PlaySeBtn();
    PnlMng::Ins().UpHeight(panel->Id, isUp);
    Vm::Ins().SetLdHeight(panel->Id);
    // The rest of the group has its land redrawn too, or it would stay at the old height on
    // screen.
    for (const int covered : panel->Group) Vm::Ins().SetLdHeight(covered);
}

}  // namespace

InfoWin::InfoWin() : Window{{.name = "InfoWin", .closeBtn = "Bg/Close/Btn", .holdsCamera = false}} {
    Ugui::SetBtnOnClk(buttons_, "LvUpBtn", [this] { LevelUp(); });
    Ugui::SetBtnOnClk(buttons_, "0/ClctBtn", [this] {
        WinMng::Ins().OpenMsgYnWin(Lm::Get(Lk::MsgCollect), "", true, [this] { Collect(); });
    });
    Ugui::SetBtnOnClk(buttons_, "1/MoveBtn", [this] { SwitchMoveMode(); });
    Ugui::SetBtnOnClk(buttons_, "0/DrctRBtn", [] { Turn(true); });
    Ugui::SetBtnOnClk(buttons_, "1/DrctLBtn", [] { Turn(false); });
    Ugui::SetBtnOnClk(buttons_, "0/HeightUpBtn", [] { ChangeHeight(true); });
    Ugui::SetBtnOnClk(buttons_, "1/HeightDwBtn", [] { ChangeHeight(false); });
}

void InfoWin::Open(int ldId, int blId) {
    const bool hasObject = blId != Pnl::kNone;
    // The test for an object comes first, so that kNone is never looked up as an instance.
    const bool isBigTree = hasObject && ObjMng::Ins().Get(blId).BsId == ObjId::Tr_BigTree;

    Ugui::SetTxt(Bg, "Name/Text", Format("[{0}]:{1}", Lm::Get(Lk::Name), NameLine(ldId, blId)));
    Ugui::SetActive(Bg, "Ab", hasObject);
    if (hasObject) {
        Ugui::SetTxt(Bg, "Ab/Text", Format(Lm::Get(Lk::Tmp1), Lm::Get(Lk::Ab), ObjMng::Ins().GetAbTxt(blId)));
        ShowNextLevel(blId);
    }

    // Turning and levelling up need an object; the height can be changed on bare land too.
    for (const auto* button : {"0/DrctRBtn", "1/DrctLBtn", "LvUpBtn"})
        Ugui::SetActive(buttons_, button, hasObject);
    // The big tree can be neither collected nor moved from here.
    for (const auto* button : {"0/ClctBtn", "1/MoveBtn"}) Ugui::SetActive(buttons_, button, !isBigTree);
    // The tutorial hides both groups, which leaves the level-up button, as it sits outside them.
    for (const auto* group : {"0", "1"}) Ugui::SetActive(buttons_, group, !Tmp::Ins().IsTutorial);
    Window::Open();
}

void InfoWin::Localize() {
    // clang-format off
    SetLabels(buttons_, {
        {"0/ClctBtn/Text",     Lk::Collect},
        {"0/DrctRBtn/Text",    Lk::IwDrctRight},
        {"0/HeightUpBtn/Text", Lk::IwHeightUp},
        {"1/MoveBtn/Text",     Lk::IwMove},
        {"1/DrctLBtn/Text",    Lk::IwDrctLeft},
        {"1/HeightDwBtn/Text", Lk::IwHeightDown},
        {"LvUpBtn/Ttl",        Lk::LvUp},
    });
    // clang-format on

    // It can stay open beneath the settings.
    if (const Pnl* panel = Vm::Ins().SlctPnl(); panel && IsOpen()) {
        // Must run while moveLine_ still holds the text in the old language, since the HUD finds
        // the line by it. Open then rebuilds the texts in the new one.
        LeaveMoveMode();
        Open(panel->LdId, panel->BlId);
    }
}

void InfoWin::AfterOpenWindow() {
    CloseBtn.SetActive(Data::Ins().Ttr.IsComp);
}

void InfoWin::AfterCloseWindow() {
    Vm::Ins().CloseCanPut();
    // Were the panel left selected, the next tap on it would count as the one that closes this window.
    Vm::Ins().SlctPnlClear();
    LeaveMoveMode();
}

void InfoWin::ShowNextLevel(int objId) {
    const ObjBs& kind = ObjMng::Ins().GetBs(objId);
    const int level = ObjMng::Ins().Get(objId).Lv;
    // Guards the price lookup below: the price of the next level is stored at the index of the
    // current one, so at level 3 it is LvUpItems[3].
    const bool isLast = level >= kind.MaxLv();

    const Node button = buttons_.Find("LvUpBtn");
    Ugui::SetIntrct(button, ObjMng::Ins().CanLvUp(objId));
    Ugui::SetTxt(button, "UpVal/Text", isLast ? Lm::Get(Lk::LvMax) : ValueLine(kind, level));
    Ugui::SetActive(button, "Mtl", !isLast);
    if (!isLast) ShowPrice(button.Find("Mtl"), kind.LvUpItems[level], "Text");
}

void InfoWin::LevelUp() {
    ObjMng& objects = ObjMng::Ins();
    const Pnl* panel = Vm::Ins().SlctPnl();
    // Checked again at the tap, whatever state the button was drawn in.
    if (!panel || !panel->HasBl() || !objects.CanLvUp(panel->BlId)) return;

    Au::Ins().PlaySeBtn();
    TutorialWin::Ing().Show(TtrId::Ttr_1_3);
    Au::Ins().PlaySeLvUp();
    objects.LvUp(panel->BlId);
    // Follows the level-up, so that the abilities are worked out with the new level.
    AbMng::Ins().Calculation();
    Vm::Ins().LvUpBl(panel->Id);
    // Refreshes the name, values, price and button for the new level.
    Open(panel->LdId, panel->BlId);

    const ObjBs& kind = objects.GetBs(panel->BlId);
    Top::Ins().AddTopMsg(kLevelUpLineSeconds,
                         Format(Lm::Get(Lk::IwMsgLvUp), kind.Name(), objects.Get(panel->BlId).Lv));
    QstMng::Ins().AddVal(QstId::LvUpTree, 1);
    RcdMng::Ins().AddVal(kind.Type == ObjBs::Types::Goods ? RcdId::LvUpGoods : RcdId::LvUpTree, 1, true);
}

void InfoWin::LeaveMoveMode() {
    Tmp::Ins().SetMode(Tmp::Modes::None);
    Vm::Ins().CloseCanPut2();
    Top::Ins().DelTopMsg(moveLine_);
}

void InfoWin::SwitchMoveMode() {
    // The same button begins a move and calls it off.
    if (Tmp::Ins().Mode() == Tmp::Modes::Move) return LeaveMoveMode();
    const Pnl* panel = Vm::Ins().SlctPnl();
    if (!panel) return;

    Tmp::Ins().SetMode(Tmp::Modes::Move);
    // Kept word for word, because removing the line later takes the same text.
    moveLine_ = Lm::Get(Lk::MsgMoveObj);
    Top::Ins().AddTopMsg(0, moveLine_);
    // With an object on the panel the object is what moves, and otherwise the land. The hints suit
    // the footprint of either.
    if (panel->HasBl()) {
        Vm::Ins().OpenCanPutBl(panel->Cnt());
    } else {
        Vm::Ins().OpenCanPutLd(panel->Cnt());
    }
}

void InfoWin::Collect() {
    // A move that was begun for the object must not carry on with the land beneath it.
    LeaveMoveMode();
    Vm::Ins().Collect();
    // A panel still selected means that its land remains, so the window goes on to describe that
    // land without an object. With no selection left there is nothing to describe.
    if (const Pnl* panel = Vm::Ins().SlctPnl()) {
        Open(panel->LdId, Pnl::kNone);
    } else {
        Close();
    }
}

}  // namespace qm
