/*
 * Shows the daily quests two to a page, each as a goal with progress and reward or, once
 * completed, as a countdown to the reset. Opening needs network time: without it the window closes
 * itself and offers to connect, and a successful request opens it again. Claim completes a quest,
 * counts it in the records and redraws the page.
 */
#include "ui/windows/quest_window.hpp"

#include <algorithm>

#include "foundation/format.hpp"
#include "foundation/resources.hpp"
#include "foundation/time_manager.hpp"
#include "foundation/ui_lookup.hpp"
#include "masterdata/tables/quest_table.hpp"
#include "model/quest_manager.hpp"
#include "model/record_manager.hpp"
#include "scene/sound.hpp"
#include "services/communication_manager.hpp"
#include "ui/controls.hpp"
#include "ui/window_manager.hpp"

namespace qm {
namespace {

constexpr int kRowsPerPage = 2;

void DrawGoal(const Node& goal, const Qst& quest) {
    using Cvt::Long2CommaStr;
    Ugui::SetTxt(goal, "Theme/Text", Format(Lm::QstDesc(quest.QstId), quest.QstVal));
    Ugui::GetSld(goal, "AnotherSld")->SetValue(quest.ValPer());
    Ugui::SetTxt(goal, "AnotherSld/Val",
                 Format("{0} / {1}", Long2CommaStr(quest.Val), Long2CommaStr(quest.QstVal)));
    Ugui::SetImg(goal, "Reward/Img", Rs::LdItemImg(QstRwdDef::QstRwdBsDic().at(quest.QstRwdId).RwdId));
    Ugui::SetTxt(goal, "Reward/Val", Format("x {0}", Long2CommaStr(quest.QstRwdVal)));
    Ugui::SetIntrct(goal, "GetBtn", quest.IsClear());
}

// A reset already five seconds past gives a difference of -5, which is shown as 0.
void DrawCountdown(const Node& done) {
    // The board may stay open past the reset, which only its next opening carries out.
    const auto seconds = std::max<std::int64_t>(0, TmMng::Ins().DiffNow(QstMng::Ins().ResetTime()));
    Ugui::SetTxt(done, "Img/Text", Format(Lm::Get(Lk::QswNext), Cvt::Long2TimeStr(seconds)));
}

}  // namespace

QstWin::QstWin() : WindowSwitchPage{{.name = "QstWin"}, kRowsPerPage} {}

void QstWin::Localize() {
    SetLabels(Bg, {{"Ttl", Lk::Quest}});
    for (const Node& row : Slots()) SetLabels(row, {{"Qst/GetBtn/Text", Lk::Get}});
}

void QstWin::AfterOpenWindow() {
    if (!TmMng::Ins().IsNetTime()) {
        Close();
        return OfferToConnect();
    }
    QstMng& quests = QstMng::Ins();
    quests.ResetQst();
    quests.UpdateRwdVal();
    // Set after the reset and the reward update, because the rows read the quests' state and
    // amounts as they are drawn.
    SetViewList(quests.Ids());
    StartRefreshing();
}

void QstWin::OfferToConnect() {
    // Reopening goes through AfterOpenWindow, so network time is checked once more before the
    // board is shown.
    const auto connect = [this] { CmnMng::Ins().GetTime(true, [this] { Open(); }, {}); };
    WinMng::Ins().OpenMsgYnWin(Lm::Get(Lk::MsgQstNotNet), "", true, connect);
}

void QstWin::InitPageCont(const Node& row) {
    // The slot is read from the row's name at the click, since turning the page gives the same row
    // another slot.
    Ugui::SetBtnOnClk(row, "Qst/GetBtn", [this, row] { Claim(Cvt::Str2Int(row.Name())); });
}

void QstWin::UpdatePageCont(const Node& row, const int& slot) {
    const Qst& quest = QstMng::Ins().Get(slot);
    row.SetName(std::to_string(slot));
    // Slots count from 0 and are shown from 1, so slot 0 reads as 1.
    Ugui::SetTxt(row, "No/Text", Format(Lm::Get(Lk::QswCnt), slot + 1));
    Ugui::SetActive(row, "Qst", !quest.IsComp);
    Ugui::SetActive(row, "Comp", quest.IsComp);
    if (quest.IsComp) {
        DrawCountdown(row.Find("Comp"));
    } else {
        DrawGoal(row.Find("Qst"), quest);
    }
}

void QstWin::Claim(int slot) {
    const Qst& quest = QstMng::Ins().Get(slot);
    // Asked again here, since the button shows only what held when the row was drawn.
    if (!quest.IsClear()) return;
    Au::Ins().PlaySeGetItem();
    QstMng::Ins().CompQst(quest.No);
    RcdMng::Ins().AddVal(RcdId::ClearQst, 1, true);
    // Without this the claimed goal and its button would stay on the page.
    UpdatePage();
}

}  // namespace qm
