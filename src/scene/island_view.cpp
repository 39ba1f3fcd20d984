/*
 * Wires a click on each panel to the job that fits the current state: a visit, the harvest, layout
 * mode, move mode or plain play. OnClkPnl first turns the tapped panel into the anchor of whatever
 * covers it, then tries the cases in a fixed order and runs one. The selection is a pointer to a
 * record in PnlMng, shared with the builder, and the flash follows it through separate calls. Jobs
 * that take time are handed to the routine runner.
 */
#include "scene/island_view.hpp"

#include "foundation/routine_runner.hpp"
#include "foundation/run_flags.hpp"
#include "foundation/scene_roots.hpp"
#include "foundation/ui_lookup.hpp"
#include "masterdata/def.hpp"
#include "model/object_manager.hpp"
#include "model/panel_manager.hpp"
#include "scene/components/camera_rig.hpp"
#include "scene/scene_listener.hpp"

namespace qm {

Vm::Vm() {
    UpdateCanPutPnlActive();
    // Panels of closed groups get their handler too, so a group that opens later can be tapped at
    // once.
    DoAllPnl2([this](const Node& panel) {
        const int pnlId = IdOf(panel);
        Ugui::SetEtEvnt(panel, PointerEventType::Click, [this, pnlId](Vec2) { OnClkPnl(pnlId); });
        if (PnlMng::Ins().GetPnl(pnlId).HasLd()) SetPnlAll(pnlId);
    });
    SetBalloonRotate();
}

void Vm::OnClkPnl(int pnlId) {
    const bool isVisiting = Tmp::Ins().IsOtherIsland;
    // During a visit the footprints are those of the visited island, which the player's own
    // records don't know.
    const int ownerId = isVisiting ? visit_.OwnerOf(pnlId) : PnlMng::Ins().GetPnl(pnlId).OwnerId();
    const Pnl& panel = PnlMng::Ins().GetPnl(ownerId);
    Punch(ownerId, 0.1f, 0.2f, 1);

    // The order decides who gets the tap. A balloon near the tapped panel, not near its anchor,
    // uses the tap up in any mode, so layout, move and play see it only when there was none to
    // collect.
    if (isVisiting) {
        visit_.Tap(ownerId);
    } else if (panel.HasLd() && CollectBalloonsAround(pnlId)) {
        SceneListener::Current().TutorialReached(TtrId::Ttr_3_1);
    } else if (SceneListener::Current().IsLayoutMode()) {
        TapInLayout(panel);
    } else if (Tmp::Ins().Mode() == Tmp::Modes::Move) {
        Move(panel);
    } else {
        TapInPlay(panel);
    }
}

bool Vm::CollectBalloonsAround(int pnlId) {
    const std::vector<int> block = PnlMng::Ins().GetAroundPnlIds2(pnlId);
    if (!HasBalloon(block)) return false;
    // Makes the count as large as the block: 9 panels give 9.
    const auto withoutPause = static_cast<int>(block.size());
    Ic::Ins().Do(harvest_.GetBalloon(block, 0, withoutPause));
    return true;
}

void Vm::TapInLayout(const Pnl& panel) {
    SceneListener& windows = SceneListener::Current();
    if (const int pick = windows.PickedObject(); pick != Pnl::kNone) {
        const bool isLand = ObjMng::Ins().GetBs(pick).Type == ObjBs::Types::Land;
        // Land is put only where there is none, anything else only where no Bl stands. Otherwise
        // the tap goes on to select what is there.
        if (isLand ? !panel.HasLd() : !panel.HasBl()) return Put(panel);
    }
    if (Tmp::Ins().IsTutorial || !panel.HasLd()) return;

    selection_.panel = &panel;
    windows.ShowInLayout(panel.HasBl() ? panel.BlId : panel.LdId);
    UpdateObjFlash(&panel);
}

void Vm::TapInPlay(const Pnl& panel) {
    if (!panel.HasLd() || (Tmp::Ins().IsTutorial && panel.Id == Grid::kBigTreeAnchor)) return;
    SceneListener& windows = SceneListener::Current();
    windows.TutorialReached(TtrId::Ttr_1_2);

    // Compares addresses, not IDs: a second tap on the selected record closes its window and
    // clears the selection.
    if (selection_.panel == &panel) {
        windows.ClosePanelInfo();
        selection_.Clear();
    } else {
        windows.OpenPanelInfo(panel.LdId, panel.BlId);
        selection_.panel = &panel;
        // The selection must be set first, as Reflash reads it. UpdateObjFlash alone would switch
        // the flash off if this footprint were already flashing.
        selection_.Reflash();
    }
}

void Vm::CloseCanPut() {
    UpdateObjFlash(nullptr);
    CloseCanPut2();
}

void Vm::CollectAll(Action after) {
    Ic::Ins().Do(builder_.CollectAll(std::move(after)));
}

void Vm::SavePnl() {
    DoAllPnl([](const Node& panel) { PnlMng::Ins().Save(IdOf(panel)); });
}

void Vm::GetAllBalloon() {
    Ic::Ins().Do(harvest_.GetBalloon(PnlMng::Ins().PnlIdArray(), Def::BALLOON_GET_SPD, Def::BALLOON_GET_CNT));
}

void Vm::GetAllKamome() {
    Ic::Ins().Do(Harvest::TapBirds());
}

void Vm::MoveCmrLayout() {
    Ugui::Gc<CmrObj>(Tf::Ins().MainCmr())->ModeLayout();
}

void Vm::MoveCmrNomal() {
    Ugui::Gc<CmrObj>(Tf::Ins().MainCmr())->ModeNomal();
}

}  // namespace qm
