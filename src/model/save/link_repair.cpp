#include "model/save/link_repair.hpp"

#include <algorithm>
#include <unordered_set>

#include "masterdata/tables/object_table.hpp"
#include "model/grid.hpp"

namespace qm {
namespace {

/// Lays the stored island out again, keeping each link that still holds.
class LinkRepair {
public:
    explicit LinkRepair(SaveTables& tables) : panels_{tables.PnlArray}, objects_{tables.ObjDic} {}

    void Run() {
        for (Pnl& panel : panels_) KeepLand(panel);
        // In a clash, the big tree keeps its place.
        KeepObject(panels_.at(Grid::kBigTreeAnchor));
        for (Pnl& panel : panels_) {
            if (panel.Id != Grid::kBigTreeAnchor) KeepObject(panel);
        }
        for (const auto& [id, object] : objects_) {
            if (placed_.contains(id) || !IsLand(id)) objects_.at(id).SetIsPut(placed_.contains(id));
        }
    }

private:
    [[nodiscard]] const ObjBs& BaseOf(int id) const { return ObjDef::Get(objects_.at(id).BsId); }
    [[nodiscard]] bool IsLand(int id) const { return BaseOf(id).Type == ObjBs::Types::Land; }
    [[nodiscard]] bool IsUnclaimed(int id) const { return objects_.contains(id) && !placed_.contains(id); }

    void KeepLand(Pnl& panel) {
        panel.ClearPrntId();
        if (IsUnclaimed(panel.LdId) && IsLand(panel.LdId)) {
            placed_.insert(panel.LdId);
        } else if (panel.HasLd()) {
            panel.Clear();
        }
    }

    void KeepObject(Pnl& anchor) {
        if (!anchor.HasBl()) {
            anchor.Group.clear();
        } else if (CanStand(anchor)) {
            placed_.insert(anchor.BlId);
            const std::vector<int> covered = Grid::Covered(anchor.Id, BaseOf(anchor.BlId).PnlCnt);
            if (!std::ranges::is_permutation(anchor.Group, covered)) anchor.Group = covered;
            for (const int id : covered) panels_.at(id).PrntId = anchor.Id;
        } else {
            anchor.ClearBl();
        }
    }

    [[nodiscard]] bool CanStand(const Pnl& anchor) const {
        if (!IsFreeLand(anchor) || !IsUnclaimed(anchor.BlId) || IsLand(anchor.BlId)) return false;
        const int side = BaseOf(anchor.BlId).PnlCnt;
        return Grid::Fits(anchor.Id, side) &&
               std::ranges::all_of(Grid::Covered(anchor.Id, side), [&](int id) {
                   const Pnl& panel = panels_.at(id);
                   return IsFreeLand(panel) && !placed_.contains(panel.BlId);
               });
    }

    [[nodiscard]] static bool IsFreeLand(const Pnl& panel) {
        return panel.HasLd() && panel.PrntId == Pnl::kNone;
    }

    std::vector<Pnl>& panels_;
    OrderedMap<int, Obj>& objects_;
    std::unordered_set<int> placed_;
};

}  // namespace

std::vector<int> RepairLinks(SaveTables& tables) {
    const std::vector<Pnl> stored = tables.PnlArray;
    LinkRepair{tables}.Run();

    std::vector<int> changed;
    for (const Pnl& panel : tables.PnlArray) {
        if (panel != stored.at(panel.Id)) changed.push_back(panel.Id);
    }
    return changed;
}

}  // namespace qm
