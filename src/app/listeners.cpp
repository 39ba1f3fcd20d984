/*
 * Passes on what the model, the server dialogs and the scene report or ask to the HUD, windows,
 * sound and island view, so that those callers need not know them. Game registers one object for
 * all three interfaces before it opens the first scene. Each method looks up its target when it is
 * called and keeps nothing between calls.
 */
#include "app/listeners.hpp"

#include <algorithm>

#include "engine/render/environment.hpp"
#include "foundation/run_flags.hpp"
#include "foundation/scene_roots.hpp"
#include "model/data.hpp"
#include "scene/island_view.hpp"
#include "scene/sound.hpp"
#include "ui/hud/main_hud.hpp"
#include "ui/hud/visiting_hud.hpp"
#include "ui/window_manager.hpp"
#include "ui/windows/book_window.hpp"
#include "ui/windows/gacha_window.hpp"
#include "ui/windows/info_window.hpp"
#include "ui/windows/layout_window.hpp"
#include "ui/windows/other_islands_window.hpp"
#include "ui/windows/sound_test_window.hpp"
#include "ui/windows/tutorial_window.hpp"
#include "ui/windows/wait_window.hpp"

namespace qm {

void Listeners::MaterialChanges(ItemId id, std::int64_t before, std::int64_t change, bool showChange) {
    // The HUD gets the amount before the change and the change itself; the new total is not
    // passed.
    Top::Ins().UpdateMtl(id, before, change, showChange);
}

void Listeners::EnergyGained(std::int64_t amount, bool showAmount) {
    Top::Ins().UpdateIlInfo(amount, showAmount);
}

// The two conditions are independent. A rise on a visit after the tutorial refreshes the buttons
// but not the panels; a rise at home during the tutorial does the reverse.
void Listeners::IslandLevelRose() {
    Au::Ins().PlaySeLvUp();
    // A bird can bring a level during a visit, whose island keeps all its panels.
    if (!Tmp::Ins().IsOtherIsland) Vm::Ins().UpdateCanPutPnlActive();
    // The quests' button may be due. Income flows during the tutorial too, whose HUD must stay locked.
    if (Data::Ins().Ttr.IsComp) Top::Ins().UpdateBtn(false, true);
}

void Listeners::ShowLine(const std::string& text, float seconds) {
    Top::Ins().AddTopMsg(seconds, text);
}

void Listeners::ShowMessage(const std::string& text) {
    WinMng::Ins().OpenMsgOkWin(text);
}

void Listeners::Ask(const std::string& question, Action onYes) {
    // Only a yes has an action. The caller is not told of a no through this call, so it must not
    // wait for one.
    WinMng::Ins().OpenMsgYnWin(question, "", true, std::move(onYes));
}

void Listeners::ShowDugGoods(int objId) {
    GachaWin::Ins().OpenInfo(objId);
}

void Listeners::ChooseGoods(ItemId pickaxe) {
    BookWin::Ins().OpenPickelView(pickaxe);
}

void Listeners::OpenSoundTest() {
    SoundTestWin::Ins().Open();
}

void Listeners::SetVolume(Channel channel, float volume) {
    // There is no default, so a new channel changes no volume until it gets a case here.
    switch (channel) {
        case Channel::Music: Au::Ins().SetBgmVol(volume); break;
        case Channel::Ambience: Au::Ins().SetEsVol(volume); break;
        case Channel::Effects: Au::Ins().SetSeVol(volume); break;
    }
}

void Listeners::SetBloom(bool isOn) {
    // The main camera must carry a Bloom, since the result is used without a check.
    Tf::Ins().MainCmr().Get<Bloom>()->SetEnabled(isOn);
}

bool Listeners::IsUnlockLevel(int islandLevel) {
    // Looks for this exact level in the list, not for a threshold: with levels 3 and 5 listed, 4
    // gives false. A level listed twice still gives true.
    return std::ranges::count(Vm::Ins().CanPutLvList(), islandLevel) > 0;
}

int Listeners::CountOpenPanels() {
    return Vm::Ins().GetCanPutPnlCnt();
}

bool Listeners::IsPanelOpen(int pnlId) {
    return Vm::Ins().IsOpen(pnlId);
}

void Listeners::RestoreBegan() {
    // Hides both roots for the restore. No other method here shows them again.
    Tf::Ins().Obj().SetActive(false);
    Tf::Ins().Wt().SetActive(false);
}

void Listeners::RestoreProgressed(const std::string& text) {
    // The text goes to the same window that SetWaiting opens and closes.
    WaitWin::Ins().SetMsg(text);
}

bool Listeners::IsLayoutMode() {
    return LayoutWin::Ins().IsLayoutMode();
}

int Listeners::PickedObject() {
    return LayoutWin::Ins().BagSlctObjId();
}

void Listeners::PickWasPlaced() {
    LayoutWin::Ins().UpdateCont();
}

void Listeners::ShowInLayout(int objId) {
    LayoutWin::Ins().UpdatePnlInfo(objId);
}

void Listeners::HideInLayout() {
    LayoutWin::Ins().ClosePnlInfo();
}

void Listeners::OpenPanelInfo(int ldId, int blId) {
    InfoWin::Ins().Open(ldId, blId);
}

void Listeners::ClosePanelInfo() {
    InfoWin::Ins().Close();
}

void Listeners::MoveEnded() {
    InfoWin::Ins().LeaveMoveMode();
}

void Listeners::TutorialReached(TtrId step) {
    TutorialWin::Ing().Show(step);
}

void Listeners::SetWaiting(bool isWaiting) {
    if (!isWaiting) return WaitWin::Ins().Close();
    WaitWin::Ins().OpenWaiting();
}

void Listeners::ShowVisitedObject(ObjId kind, int level) {
    // Goes to the visiting HUD, not to Top, which the reports about the player's own island use.
    OtherTop::Ins().UpdateInfoPnl(kind, level);
}

void Listeners::VisitWasGivenUp() {
    OtherWin::Ins().ArriveHome();
}

void Listeners::ShowError(const std::string& text, Action onOk) {
    // Unlike ShowMessage, this hands the window an action for the OK, so the caller can go on from
    // there.
    WinMng::Ins().OpenMsgOkWin(text, "", true, std::move(onOk));
}

}  // namespace qm
