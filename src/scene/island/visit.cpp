/*
 * Swaps the models on the panels for those of another player's island, and later rebuilds the
 * player's own from the records in PnlMng, which are only read here. GoOtherIsland unpacks the
 * visited records into island_ and passes each to Build. While island_ is filled, OwnerOf and Tap
 * answer from it; when it is empty, OwnerOf returns the panel itself and Tap does nothing.
 * BackOtherIsland empties it before it rebuilds.
 */
#include "scene/island/visit.hpp"

#include <algorithm>

#include "foundation/routine_runner.hpp"
#include "foundation/run_flags.hpp"
#include "foundation/shortcuts.hpp"
#include "foundation/ui_lookup.hpp"
#include "masterdata/def.hpp"
#include "masterdata/language_manager.hpp"
#include "model/island_manager.hpp"
#include "model/item_manager.hpp"
#include "model/panel_manager.hpp"
#include "model/save/visit_copy.hpp"
#include "scene/scene_listener.hpp"

namespace qm {
namespace {

constexpr float kCrossingSeconds = 1;
constexpr std::string_view kGiftPath = "Tr_BigTree/BalloonGetItem";

}  // namespace

Routine Visit::GoOtherIsland(int dataVersion, std::string packed, Action after) {
    co_await Seconds(kCrossingSeconds);
    try {
        island_ = ReadVisitCopy(dataVersion, packed);
        // The host may have built in groups that the player's own level keeps closed, so all are
        // opened. UpdateCanPutPnlActive restores the player's state on the way back.
        for (const Node& group : models_.Pnls().Children()) group.SetActive(true);
        for (const Pnl& record : island_) Build(record);
    } catch (const std::exception& failure) {
        Sc::Log(failure.what());
        // C++ allows no co_await in a handler, so the way home runs as a routine of its own. If
        // Build threw halfway, some panels are already replaced; that routine clears and rebuilds
        // them all.
        Ic::Ins().Do(BackOtherIsland([] { SceneListener::Current().VisitWasGivenUp(); }));
        SceneListener::Current().ShowMessage(Lm::Get(Lk::MsgFaildOther));
        co_return;
    }
    co_await EndOfFrame();
    CallIfSet(after);
}

void Visit::Build(const Pnl& record) {
    const Node& panel = models_.GetPnl(record.Id);
    Ugui::DstCld(panel);
    if (!record.HasLd()) return;
    const Node land = Ugui::InstGo(PanelModels::ModelOf(ObjId{record.LdId}, true), panel);
    PanelModels::SetHeight(land, record.LdHeightVm());
    if (!record.HasBl()) return;

    // Not under "Bu", where the player's own trees are looked for.
    const ObjId kind{record.BlId};
    const Node model = Ugui::InstGo(PanelModels::ModelOf(kind, true), land);
    PanelModels::SetDrct(model, record.BlDrctFloat());
    // In a visited record the first entry of Group is read as the level, here and in Tap.
    PanelModels::ShowLevelParts(model, record.Group.front());
    if (kind == ObjId::Tr_BigTree && IsGiftDue()) {
        // kGiftPath begins with the big tree's name, so the model must bear it before Find can
        // reach the balloon.
        model.SetName(std::string{EnumName(kind)});
        land.Find(kGiftPath).SetActive(true);
    }
}

// Due only for a known host that is not yet in the list, and while the count is below OTHER_MAX:
// with a limit of 3, a count of 2 passes and 3 does not.
bool Visit::IsGiftDue() {
    const std::string& host = Tmp::Ins().OtherIslandId;
    const IlMng& island = IlMng::Ins();
    return !host.empty() && std::ranges::count(island.OtherIslandList(), host) == 0 &&
           island.GoOtherIslandCnt() < Def::OTHER_MAX;
}

Routine Visit::BackOtherIsland(Action after) {
    co_await Seconds(kCrossingSeconds);
    island_.clear();
    models_.UpdateCanPutPnlActive();
    for (const Pnl& record : PnlMng::Ins().PnlArray()) {
        Ugui::DstCld(models_.GetPnl(record.Id));
        if (record.HasLd()) models_.SetPnlAll(record.Id);
    }
    co_await EndOfFrame();
    CallIfSet(after);
}

int Visit::OwnerOf(int pnlId) const {
    return island_.empty() ? pnlId : island_.at(pnlId).OwnerId();
}

void Visit::Tap(int pnlId) {
    // The lookup by at throws on an ID outside the island, so the unchecked index below is reached
    // only with a valid one.
    if (island_.empty() || !island_.at(pnlId).HasLd()) return;
    const Pnl& record = island_[pnlId];

    if (const Node gift = models_.GetPnlLd(pnlId).Find(kGiftPath); gift && gift.IsActive()) {
        // Asked again, since a stranger's data could hold any number of big trees.
        if (IsGiftDue()) {
            SceneListener::Current().ShowMessage(ItemMng::Ins().GetOtherIslandItem());
            IlMng::Ins().GoOtherIsland(Tmp::Ins().OtherIslandId);
        }
        // Hidden even when nothing was due, so the next tap on this tree skips the gift.
        gift.SetActive(false);
    }
    const ObjId kind{record.HasBl() ? record.BlId : record.LdId};
    SceneListener::Current().ShowVisitedObject(kind, record.HasBl() ? record.Group.front() : 0);
}

}  // namespace qm
