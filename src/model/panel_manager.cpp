/*
 * Changes the panels in the table that `Data` holds and saves each one it touches. A footprint is
 * recorded twice: the anchor lists the other panels in `Group`, and each of those points back
 * through `PrntId`. `SetParent` writes the second half, so placing, collecting and moving go
 * through it to keep the two in step.
 */
#include "model/panel_manager.hpp"

#include <algorithm>

#include "foundation/convert.hpp"
#include "foundation/run_flags.hpp"
#include "model/model_listener.hpp"

namespace qm {
namespace {

constexpr int kDirections = 4;

// A left turn adds 3 rather than subtracting 1, which keeps the remainder from going negative:
// from 0 it gives 3. This relies on the directions being numbered from 0 in turning order.
Drcts Turned(Drcts drct, bool isRight) {
    return static_cast<Drcts>((static_cast<int>(drct) + (isRight ? 1 : kDirections - 1)) % kDirections);
}

// `Group` leaves out the anchor itself, so its id is compared separately.
bool IsInFootprint(int id, const Pnl& anchor) {
    return id == anchor.Id || std::ranges::count(anchor.Group, id) > 0;
}

}  // namespace

PnlMng::PnlMng() {
    for (const Pnl& panel : panels_) ids_.push_back(panel.Id);
}

const Pnl& PnlMng::GetPnl(std::string_view name) const {
    return GetPnl(Cvt::Str2Int(name));
}

int PnlMng::LdCnt() const {
    return static_cast<int>(std::ranges::count_if(panels_, &Pnl::HasLd));
}

bool PnlMng::CanMoveLd(int pnlId, int pnlCnt, const Pnl* movePnl) const {
    const auto takesLand = [&](int id) {
        if (movePnl && IsInFootprint(id, *movePnl)) return true;
        return !GetPnl(id).HasLd() && ModelListener::Current().IsPanelOpen(id);
    };
    // The fit is tested first, so the covered panels are worked out only for a footprint that lies
    // on the grid.
    return CanPut(pnlId, pnlCnt) && takesLand(pnlId) &&
           std::ranges::all_of(Grid::Covered(pnlId, pnlCnt), takesLand);
}

void PnlMng::SetLdId(int id, int objId) {
    panels_.at(id).LdId = objId;
    Save(id);
}

void PnlMng::SetBlId(int id, int objId, int pnlCnt) {
    Pnl& anchor = panels_.at(id);
    anchor.BlId = objId;
    if (pnlCnt > 0) {
        anchor.Group = Grid::Covered(id, pnlCnt);
        // Each covered panel is saved by `SetParent`; the anchor's own save follows below.
        SetParent(anchor.Group, id);
    }
    Save(id);
}

void PnlMng::SetHeight(int id, int height) {
    panels_.at(id).LdHeight = height;
    Save(id);
}

void PnlMng::SetLdDirct(int id, Drcts drct) {
    panels_.at(id).LdDrct = drct;
    Save(id);
}

void PnlMng::SetBuDirct(int id, Drcts drct) {
    panels_.at(id).BlDrct = drct;
    Save(id);
}

void PnlMng::UpHeight(int id, bool isUp) {
    const int height = std::clamp(GetPnl(id).LdHeight + (isUp ? 1 : -1), MinHeight, MaxHeight);
    SetHeight(id, height);
    // Covered panels take the anchor's new height instead of a step of their own, which keeps the
    // footprint level.
    for (const int covered : GetPnl(id).Group) SetHeight(covered, height);
}

void PnlMng::Rotate(int id, bool isLd, bool isRight, bool /*isSave*/) {
    Drcts& drct = isLd ? panels_.at(id).LdDrct : panels_.at(id).BlDrct;
    drct = Turned(drct, isRight);
    Save(id);
}

void PnlMng::CollectBl(int id) {
    // The parents are released first, because `ClearBl` empties the `Group` that lists them.
    SetParent(GetPnl(id).Group, Pnl::kNone);
    panels_.at(id).ClearBl();
    Save(id);
}

void PnlMng::CollectLd(int id, bool /*isSave*/) {
    panels_.at(id).Clear();
    Save(id);
}

void PnlMng::CollectAll(int id, bool /*isSave*/) {
    SetParent(GetPnl(id).Group, Pnl::kNone);
    CollectLd(id);
}

void PnlMng::SetAll(int sourceId, int destinationId) {
    const Pnl& source = GetPnl(sourceId);
    Pnl& destination = panels_.at(destinationId);
    destination.LdId = source.LdId;
    destination.LdHeight = source.LdHeight;
    destination.LdDrct = source.LdDrct;
    destination.BlDrct = source.BlDrct;
    // This call also saves the land fields set above. A `Cnt` of 0 leaves the footprint alone; a
    // larger one rebuilds the group around the destination.
    SetBlId(destinationId, source.BlId, source.Cnt());
    CollectAll(sourceId);
}

void PnlMng::Move(int sourceId, int destinationId) {
    // By offset, since the big tree's group is not in the order of other footprints.
    for (const int covered : GetPnl(sourceId).Group) SetAll(covered, covered - sourceId + destinationId);
    // The anchor goes last: moving it clears the `Group` that the loop reads, and gives the panels
    // at the destination their parent. With source 12 and destination 40, covered panel 13 has
    // gone to 41 by then.
    SetAll(sourceId, destinationId);
}

void PnlMng::Save(int id) {
    if (!Tmp::Ins().IsTutorial) Data::Ins().SavePnl(GetPnl(id));
}

void PnlMng::SetParent(const std::vector<int>& group, int anchor) {
    for (const int covered : group) {
        panels_.at(covered).PrntId = anchor;
        Save(covered);
    }
}

}  // namespace qm
