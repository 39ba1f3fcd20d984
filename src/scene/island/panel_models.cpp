/*
 * Keeps the island's node tree in step with the panel records: land hangs from a panel node, and
 * an object hangs from the land's "Bu" node. The Set and Update methods read the current record
 * and change the nodes, so the record must be written first. Land must also be built before its
 * object, or there is nothing to hang it from. Balloon visibility is a setting of its own, applied
 * again whenever an object is built.
 */
#include "scene/island/panel_models.hpp"

#include "engine/render/mesh.hpp"
#include "foundation/colors.hpp"
#include "foundation/convert.hpp"
#include "foundation/resources.hpp"
#include "foundation/shortcuts.hpp"
#include "foundation/tween_shortcuts.hpp"
#include "foundation/ui_lookup.hpp"
#include "model/island_manager.hpp"
#include "model/object_manager.hpp"
#include "model/panel_manager.hpp"
#include "scene/components/tree_object.hpp"
#include "scene/season.hpp"

namespace qm {
namespace {

constexpr Vec3 kPanelScale{1, 0.01f, 1};
constexpr Vec3 kBalloonAngles{0, -25, 0};

const Pnl& Record(int pnlId) {
    return PnlMng::Ins().GetPnl(pnlId);
}

}  // namespace

// Goes through inactive groups too, so that locked panels can be looked up by id; a name outside
// the grid's range makes at() throw.
PanelModels::PanelModels() : root_{Ugui::GetTf("Obj/Pnl")}, panels_(Grid::kPanelCount) {
    for (const Node& group : root_.Children()) unlockLevels_.push_back(Cvt::Str2Int(group.Name()));
    DoAllPnl2([this](const Node& panel) { panels_.at(IdOf(panel)) = panel; });
}

void PanelModels::UpdateCanPutPnlActive() {
    // A group's name is the number that OverLv tests to decide whether its panels are unlocked.
    for (const Node& group : root_.Children())
        group.SetActive(IlMng::Ins().OverLv(Cvt::Str2Int(group.Name())));
}

int PanelModels::GetCanPutPnlCnt() const {
    // Starts below zero to leave out the centre block: were it 9 panels, 49 unlocked ones would
    // give 40.
    int count = -static_cast<int>(Grid::kCentreBlock.size());
    for (const Node& group : root_.Children()) {
        if (IlMng::Ins().OverLv(Cvt::Str2Int(group.Name())))
            count += static_cast<int>(group.Children().size());
    }
    return count;
}

void PanelModels::DoAllPnl(const PanelAction& action) const {
    DoAllPnl2([&](const Node& panel) {
        if (panel.Parent().IsActive()) action(panel);
    });
}

void PanelModels::DoAllPnl2(const PanelAction& action) const {
    for (const Node& group : root_.Children()) {
        for (const Node& panel : group.Children()) action(panel);
    }
}

int PanelModels::IdOf(const Node& panel) {
    return Cvt::Str2Int(panel.Name());
}

Node PanelModels::GetPnlCld(const Node& node) {
    // Anything but exactly one child, none or several, gives an empty node.
    return node && node.Children().size() == 1 ? node.Children().front() : Node{};
}

Node PanelModels::GetPnlLdBl(int pnlId) const {
    const Node land = GetPnlLd(pnlId);
    return land ? land.Find("Bu") : Node{};
}

Node PanelModels::BalloonOn(int pnlId) const {
    const Node model = GetPnlBl(pnlId);
    return model && model.Get<TreeObj>() ? model.Find("Balloon") : Node{};
}

// A failure is logged and goes no further, so a caller working through many panels carries on; if
// the land fails, its object is not tried.
void PanelModels::SetPnlAll(int pnlId) {
    try {
        SetLdObj(pnlId);
        SetBlObj(pnlId);
    } catch (const std::exception& failure) {
        Sc::Log(failure.what());
    }
}

void PanelModels::SetLdObj(int pnlId) {
    SetObj(Record(pnlId).LdId, GetPnl(pnlId));
    SetLdHeight(pnlId);
}

void PanelModels::SetBlObj(int pnlId) {
    if (!Record(pnlId).HasBl()) return;
    // The model must exist before the next three calls, which look it up to turn it, show its
    // level parts and tint its balloon.
    SetObj(Record(pnlId).BlId, GetPnlLdBl(pnlId));
    SetBlDrct(pnlId);
    UpdateBl(pnlId);
    TintBalloon(pnlId);
}

void PanelModels::SetObj(int objId, const Node& parent) {
    if (objId == Pnl::kNone) return;
    const ObjId kind = ObjMng::Ins().GetBs(objId).Id;
    if (kind != ObjId::None) Ugui::InstGo(ModelOf(kind, Data::Ins().Ttr.IsComp), parent);
}

Prefab PanelModels::ModelOf(ObjId kind, bool mayBeFestive) {
    // Needs the big tree, the caller's leave and Christmas together; otherwise the kind's own
    // prefab is used.
    const bool isFestive = kind == ObjId::Tr_BigTree && mayBeFestive && IsChristmas();
    return isFestive ? Rs::Ld("Obj/Tr_BigTreeXmas") : ObjMng::Ins().GetBs(kind).Prfb();
}

void PanelModels::DelBlObj(int pnlId) {
    if (const Node mount = GetPnlLdBl(pnlId)) Ugui::DstCld(mount);
}

void PanelModels::SetLdHeight(int pnlId) {
    // The height comes from the owner's record, so lands under one object stand level with its
    // anchor.
    if (const Node land = GetPnlLd(pnlId)) SetHeight(land, Record(Record(pnlId).OwnerId()).LdHeightVm());
}

// Undoes the flattening of the panel node: a height of 0.5 becomes a local 50, which the scale of
// 0.01 brings back to 0.5.
void PanelModels::SetHeight(const Node& land, float height) {
    // By the panel's scale at rest, since a tap may be bouncing it just now.
    land.SetLocalPosition({0, height / kPanelScale.y, 0});
}

void PanelModels::SetBlDrct(int pnlId) {
    // Any panel under the object will do, since the model is looked up at its anchor.
    const Pnl& owner = Record(Record(pnlId).OwnerId());
    if (const Node model = GetPnlBl(owner.Id)) SetDrct(model, owner.BlDrctFloat());
}

void PanelModels::SetDrct(const Node& model, float degrees) {
    model.SetLocalRotation(FromEuler({0, degrees, 0}));
}

void PanelModels::UpdateBl(int pnlId) {
    // Unlike SetBlDrct, this does not go through the owner, so it needs the anchor's id.
    if (const Node model = GetPnlBl(pnlId)) ShowLevelParts(model, ObjMng::Ins().Get(Record(pnlId).BlId).Lv);
}

void PanelModels::ShowLevelParts(const Node& model, int level) {
    for (const Node& part : model.Children()) {
        // A part's name is the level it first appears at: at level 5, "1" and "3" show and "10" is
        // hidden. Parts with other names, such as "Balloon", are left as they are.
        if (const auto firstLevel = Cvt::TryParse<int>(part.Name())) part.SetActive(level >= *firstLevel);
    }
}

void PanelModels::LvUpBl(int pnlId) {
    Punch(pnlId, 0.3f, 0.3f, 2);
    UpdateBl(pnlId);
}

void PanelModels::Punch(int pnlId, float strength, float seconds, int vibrations) {
    // The punch is a share of the flat scale, so the panel keeps its proportions, and passing the
    // resting scale lets overlapping punches settle back to it.
    Tw::PunchScale(GetPnl(pnlId), kPanelScale * strength, kPanelScale, seconds, vibrations);
}

void PanelModels::SwSetActiveBalloon(bool isVisible) {
    // Remembered for objects built later, whose balloons SetBlObj tints by it.
    areBalloonsVisible_ = isVisible;
    for (const int pnlId : PnlMng::Ins().PnlIdArray()) TintBalloon(pnlId);
}

void PanelModels::TintBalloon(int pnlId) {
    const Node balloon = BalloonOn(pnlId);
    if (!balloon) return;
    // Hidden by tint, not by deactivating, because the active state tells TreeObj and Harvest
    // whether a balloon is ready.
    balloon.Get<Sprite>()->tint = areBalloonsVisible_ ? Clr::White : Clr::Clear;
    // What cannot be seen must not take the taps meant for the land behind it.
    balloon.Get<Collider>()->SetEnabled(areBalloonsVisible_);
}

void PanelModels::SetBalloonRotate() {
    for (const int pnlId : PnlMng::Ins().PnlIdArray()) {
        // Sets the world rotation, so balloons face the same way however their objects are turned.
        if (const Node balloon = BalloonOn(pnlId)) balloon.SetRotation(FromEuler(kBalloonAngles));
    }
}

}  // namespace qm
