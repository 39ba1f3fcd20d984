/*
 * Carries out building actions by changing the panel and object records and then making the node
 * models match. The public methods check and choose, while the small Lay, Lift and Bag methods
 * make the paired changes: Lift takes a thing off its panel, and Bag also hands it back to ObjMng.
 * Records are written before models are made, because PanelModels builds from the record. The
 * shared selection is then moved, flashed again or cleared, since its panel may have been emptied
 * or covered.
 */
#include "scene/island/builder.hpp"

#include <algorithm>

#include "foundation/format.hpp"
#include "foundation/run_flags.hpp"
#include "foundation/ui_lookup.hpp"
#include "masterdata/language_manager.hpp"
#include "model/ability_manager.hpp"
#include "model/object_manager.hpp"
#include "model/panel_manager.hpp"
#include "scene/components/panel_object.hpp"
#include "scene/island/floating_message.hpp"
#include "scene/scene_listener.hpp"
#include "scene/sound.hpp"

namespace qm {
namespace {

/// Long enough for the wait window to be read.
constexpr float kSecondsBeforeCollecting = 0.5f;

}  // namespace

void IslandBuilder::Put(const Pnl& panel) {
    ObjMng& objects = ObjMng::Ins();
    const int objId = SceneListener::Current().PickedObject();
    if (objects.IsPut(objId)) return;
    const ObjBs& kind = objects.GetBs(objId);
    // Sound, abilities and the pick change only after a successful put; a refusal leaves them as
    // they were.
    if (!(kind.Type == ObjBs::Types::Land ? PutLand(panel, objId) : PutObject(panel, objId))) return;

    Au::Ins().PlaySePut();
    AbMng::Ins().Calculation();
    SceneListener::Current().PickWasPlaced();
    // Tells the player that this was the last one of its kind in the bag; the tutorial goes on
    // without the message.
    if (objects.GetCntNotPuted(objId) == 0 && !Tmp::Ins().IsTutorial) {
        ShowTextMsg(Format(Lm::Get(Lk::MsgNothingObj), kind.Name()), models_.GetPnl(panel.Id).Position());
    }
}

bool IslandBuilder::PutLand(const Pnl& panel, int objId) {
    if (!PnlMng::Ins().CanPutLd(panel.Id, 1)) return false;
    SceneListener::Current().TutorialReached(TtrId::Ttr_0_3);
    ObjMng::Ins().Put(objId);
    LayLand(panel.Id, objId);
    return true;
}

bool IslandBuilder::PutObject(const Pnl& panel, int objId) {
    const int side = ObjMng::Ins().GetBs(objId).PnlCnt;
    if (!FitHints::CanPutEtc(panel.Id, side)) return false;
    SceneListener::Current().TutorialReached(TtrId::Ttr_0_7);
    PnlMng::Ins().SetBlId(panel.Id, objId, side);
    ObjMng::Ins().Put(objId);
    models_.SetBlObj(panel.Id);
    // The new object has used up land, so the marks for the same side are worked out again.
    hints_.OpenCanPutBl(side);

    // A land that is now under the object must not stay selected: it could be changed or collected.
    if (selection_.panel && selection_.panel->OwnerId() == panel.Id) {
        selection_.Clear();
        SceneListener::Current().HideInLayout();
    }
    return true;
}

void IslandBuilder::Move(const Pnl& panel) {
    const Pnl* from = selection_.panel;
    // An object on the selected panel is what moves, and its land stays; land moves only when it
    // is bare.
    if (!from || !(from->HasBl() ? MoveObject(*from, panel) : MoveLand(*from, panel))) return;
    selection_.panel = &panel;
    selection_.Reflash();
    SceneListener::Current().MoveEnded();
}

bool IslandBuilder::MoveLand(const Pnl& from, const Pnl& to) {
    if (!PnlMng::Ins().CanPutLd(to.Id, from.Cnt())) return false;
    // The new place is filled first, because from refers to the record that LiftLand then empties.
    LayLand(to.Id, from.LdId);
    LiftLand(from.Id);
    return true;
}

bool IslandBuilder::MoveObject(const Pnl& from, const Pnl& to) {
    if (!FitHints::CanPutEtc(to.Id, from.Cnt())) return false;
    PnlMng::Ins().SetBlId(to.Id, from.BlId, from.Cnt());
    LiftObject(from.Id);
    models_.SetBlObj(to.Id);
    return true;
}

void IslandBuilder::Collect() {
    if (!selection_.panel || !selection_.panel->HasLd()) return;
    // The selected panel may lie under an object anchored elsewhere, and the object is recorded at
    // that anchor.
    const Pnl& panel = PnlMng::Ins().GetPnl(selection_.panel->OwnerId());
    if (panel.HasBl()) {
        BagObject(panel);
        // The land is still there and stays selected, so the flash is rebuilt without the object's
        // meshes; once bare land is taken, nothing is left to select.
        selection_.Reflash();
        AbMng::Ins().Calculation();
    } else {
        BagLand(panel);
        selection_.Clear();
    }
}

void IslandBuilder::ChangeLd(int pnlId, int ldId) {
    PnlMng& panels = PnlMng::Ins();
    // A copy, because the height, direction and object are written back from it after the land has
    // been lifted from the record.
    const Pnl before = panels.GetPnl(pnlId);
    BagLand(before);

    ObjMng::Ins().Put(ldId);
    // Must come before LayLand, which reads the height from the record to place the new land
    // model.
    panels.SetHeight(pnlId, before.LdHeight);
    panels.SetBuDirct(pnlId, before.BlDrct);
    LayLand(pnlId, ldId);
    SceneListener::Current().PickWasPlaced();

    // The object's model hung from the old land and went with it, so it is built again on the new
    // one. It was never returned to ObjMng, so it is not put a second time there.
    if (before.HasBl()) {
        panels.SetBlId(pnlId, before.BlId, before.Cnt());
        models_.SetBlObj(pnlId);
    }
    selection_.Reflash();
}

Routine IslandBuilder::CollectAll(Action after) {
    SceneListener::Current().SetWaiting(true);
    co_await Seconds(kSecondsBeforeCollecting);
    selection_.Clear();

    for (const Node& group : models_.Pnls().Children()) {
        // Inactive groups are those that the island's level has not unlocked.
        if (!group.IsActive()) continue;
        for (const Node& node : group.Children()) {
            const Pnl& panel = PnlMng::Ins().GetPnl(node.Name());
            if (std::ranges::count(Grid::kCentreBlock, panel.Id) > 0) continue;
            // An object anchored in a later group goes first, so that no frame saves it without its land.
            const Pnl& owner = PnlMng::Ins().GetPnl(panel.OwnerId());
            // Goes by the owner, so an object that spans four panels is bagged at the first of
            // them reached, even when its anchor is in the centre block.
            if (owner.HasBl()) BagObject(owner);
            if (panel.HasLd()) BagLand(panel);
        }
        co_await EndOfFrame();
    }
    co_await EndOfFrame();
    SceneListener::Current().SetWaiting(false);
    // BagObject leaves the abilities alone, so they are worked out once for the whole sweep,
    // before the caller's action runs.
    AbMng::Ins().Calculation();
    CallIfSet(after);
}

void IslandBuilder::Dress() {
    if (!selection_.panel) return;
    // SetBlObj only adds a model, so the old one has to go first.
    models_.DelBlObj(selection_.panel->Id);
    models_.SetBlObj(selection_.panel->Id);
}

void IslandBuilder::LayLand(int pnlId, int objId) {
    PnlMng::Ins().SetLdId(pnlId, objId);
    models_.SetLdObj(pnlId);
    models_.GetPnl(pnlId).Get<PnlObj>()->StopPnl();
}

// Destroys whatever hangs from the panel node, including the model of an object on the land; a
// caller that keeps the object must build its model again.
void IslandBuilder::LiftLand(int pnlId) {
    PnlMng::Ins().CollectLd(pnlId);
    Ugui::DstCld(models_.GetPnl(pnlId));
}

void IslandBuilder::LiftObject(int pnlId) {
    PnlMng::Ins().CollectBl(pnlId);
    models_.DelBlObj(pnlId);
}

// The id is read before LiftLand, as panel may be the very record being emptied.
void IslandBuilder::BagLand(const Pnl& panel) {
    ObjMng::Ins().Collect(panel.LdId);
    LiftLand(panel.Id);
}

void IslandBuilder::BagObject(const Pnl& panel) {
    ObjMng::Ins().Collect(panel.BlId);
    LiftObject(panel.Id);
}

}  // namespace qm
