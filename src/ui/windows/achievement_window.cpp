/*
 * Lists the achievements four to a page and pays out their rewards. `UpdatePageCont` writes the
 * achievement's id into the row's name, and the handler from `InitPageCont` reads it back at the
 * moment of the tap, so a row can show another achievement without being wired again.
 */
#include "ui/windows/achievement_window.hpp"

#include "foundation/format.hpp"
#include "foundation/resources.hpp"
#include "foundation/ui_lookup.hpp"
#include "model/achievement_manager.hpp"
#include "model/counts.hpp"
#include "scene/sound.hpp"
#include "ui/controls.hpp"
#include "ui/window_manager.hpp"

namespace qm {
namespace {

constexpr int kRowsPerPage = 4;

}  // namespace

AcvWin::AcvWin() : WindowSwitchPage{{.name = "AcvWin"}, kRowsPerPage} {
    SetViewList(AcvMng::Ins().GetList());
}

void AcvWin::Localize() {
    SetLabels(Bg, {{"Ttl", Lk::Acv}});
}

void AcvWin::InitPageCont(const Node& row) {
    Ugui::SetBtnOnClk(row, [this, row] { Claim(Cvt::StrToEnum<AcvId>(row.Name())); });
}

void AcvWin::UpdatePageCont(const Node& row, const AcvId& id) {
    const AcvMng& achievements = AcvMng::Ins();
    row.SetName(Cvt::EnumToStr(id));
    // The emblems are named after the ids, so the row needs its new name before this comparison.
    for (const Node& emblem : row.Find("Emblem").Children()) emblem.SetActive(emblem.Name() == row.Name());

    Ugui::SetIntrct(row, achievements.CanGet(id));
    Ugui::SetActive(row, "Ready", achievements.CanGet(id));
    Ugui::SetActive(row, "Clear", achievements.GetIsMaxLv(id));
    SetLabels(row, {{"Ready/Get/Text", Lk::Get}, {"Clear/Text", Lk::Clear}});

    Ugui::SetTxt(row, "Desc", achievements.GetDesc(id));
    Ugui::SetTxt(row, "ValSld/Text",
                 Format("{0} / {1}", Count::Truncate(achievements.GetVal(id)), achievements.GetNeedVal(id)));
    Ugui::GetSld(row, "ValSld")->SetValue(achievements.GetCompVal(id));
    FillChildren(row.Find("Reward"), achievements.GetReward(id), [](const Node& chip, const ItemData& line) {
        Ugui::SetImg(chip, "Img", Rs::LdItemImg(line.Id));
        Ugui::SetTxt(chip, "Cnt", Format("x {0}", line.Cnt));
    });
}

void AcvWin::Claim(AcvId id) {
    Au::Ins().PlaySeGetItem();
    std::string message;
    // The message is built before `Reward` runs, so it lists the reward as it stood when the row
    // was tapped.
    for (const ItemData& line : AcvMng::Ins().GetReward(id)) {
        if (!message.empty()) message += '\n';
        message += Format(Lm::Get(Lk::MsgGet), Lm::ItemName(line.Id), line.Cnt);
    }
    WinMng::Ins().OpenMsgOkWin(message);
    AcvMng::Ins().Reward(id);
    // Draws the rows again at once, so that the claimed one does not keep its old state.
    UpdatePage();
}

}  // namespace qm
