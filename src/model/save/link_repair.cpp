#include "model/save/link_repair.hpp"

#include <algorithm>
#include <optional>
#include <unordered_set>

#include "masterdata/tables/object_table.hpp"
#include "model/grid.hpp"
#include "model/lists.hpp"
#include "model/save/new_island.hpp"

namespace qm {
namespace {

/// Lays the stored island out again, keeping each link that still holds.
class LinkRepair {
public:
    explicit LinkRepair(SaveTables& tables) : panels_{tables.PnlArray}, objects_{tables.ObjDic} {}

    void Run() {
        for (Pnl& panel : panels_) KeepLand(panel);
        // In a clash, the big tree keeps its place, and it has no other.
        StandBigTree();
        for (Pnl& panel : panels_) {
            if (panel.Id != Grid::kBigTreeAnchor) KeepObject(panel);
        }
        // A land too: what stands nowhere is in the bag.
        for (const int id : KeysOf(objects_)) objects_.at(id).SetIsPut(placed_.contains(id));
    }

private:
    [[nodiscard]] const ObjBs& BaseOf(int id) const { return ObjDef::Get(objects_.at(id).BsId); }
    [[nodiscard]] bool IsLand(int id) const { return BaseOf(id).Type == ObjBs::Types::Land; }
    [[nodiscard]] bool IsUnclaimed(int id) const { return objects_.contains(id) && !placed_.contains(id); }
    [[nodiscard]] bool IsBigTree(int id) const {
        return objects_.contains(id) && objects_.at(id).BsId == ObjId::Tr_BigTree;
    }

    void KeepLand(Pnl& panel) {
        panel.ClearPrntId();
        if (IsUnclaimed(panel.LdId) && IsLand(panel.LdId)) {
            placed_.insert(panel.LdId);
        } else if (panel.HasLd()) {
            panel.Clear();
        }
    }

    /// On its own block, with land under every panel of it: the one that stood there, a land that lost its
    /// panel, or else new soil.
    void StandBigTree() {
        Pnl& anchor = panels_.at(Grid::kBigTreeAnchor);
        const int tree = FindBigTree(anchor.BlId);
        for (Pnl& panel : panels_) {
            if (panel.BlId == tree && panel.Id != anchor.Id) panel.ClearBl();
        }
        anchor.BlId = tree;
        for (const int id : Grid::kCentreBlock) {
            Pnl& panel = panels_.at(id);
            // Whatever was anchored under the tree's crown goes to the bag.
            if (id != anchor.Id) panel.ClearBl();
            if (panel.HasLd()) continue;
            const std::optional<int> lost = LostLand();
            panel.LdId = lost ? *lost : NewObject(ObjId::Ld_Soil);
            panel.LdHeight = anchor.LdHeight;
            placed_.insert(panel.LdId);
        }
        KeepObject(anchor);
    }

    /// The one on its anchor, or the first instance, or the first of its kind, or else a new one.
    [[nodiscard]] int FindBigTree(int onAnchor) {
        if (IsBigTree(onAnchor)) return onAnchor;
        if (IsBigTree(kBigTreeInstance)) return kBigTreeInstance;
        for (const auto& [id, object] : objects_) {
            if (IsBigTree(id)) return id;
        }
        return NewObject(ObjId::Tr_BigTree);
    }

    /// A land that was placed and that no panel holds any more.
    [[nodiscard]] std::optional<int> LostLand() const {
        for (const auto& [id, object] : objects_) {
            if (object.IsPut && IsUnclaimed(id) && IsLand(id)) return id;
        }
        return std::nullopt;
    }

    int NewObject(ObjId kind) {
        int id = kBigTreeInstance;
        if (objects_.contains(id)) {
            for (const auto& entry : objects_) id = std::max(id, entry.first + 1);
            for (const Pnl& panel : panels_) id = std::max({id, panel.LdId + 1, panel.BlId + 1});
        }
        objects_.emplace(id, Obj{id, kind});
        return id;
    }

    void KeepObject(Pnl& anchor) {
        if (!anchor.HasBl()) {
            anchor.Group.clear();
        } else if (CanStand(anchor)) {
            placed_.insert(anchor.BlId);
            const std::vector<int> covered = Grid::Covered(anchor.Id, BaseOf(anchor.BlId).PnlCnt);
            if (!std::ranges::is_permutation(anchor.Group, covered)) anchor.Group = covered;
            for (const int id : covered) {
                Pnl& panel = panels_.at(id);
                panel.PrntId = anchor.Id;
                // A footprint is level, and the object keeps its place rather than its land.
                panel.LdHeight = anchor.LdHeight;
            }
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

LinkRepairs RepairLinks(SaveTables& tables) {
    const std::vector<Pnl> panels = tables.PnlArray;
    const OrderedMap<int, Obj> objects = tables.ObjDic;
    LinkRepair{tables}.Run();

    LinkRepairs changed;
    for (const Pnl& panel : tables.PnlArray) {
        if (panel != panels.at(panel.Id)) changed.panels.push_back(panel.Id);
    }
    for (const auto& [id, object] : tables.ObjDic) {
        const auto stored = objects.find(id);
        if (stored == objects.end() || stored->second != object) changed.objects.push_back(id);
    }
    return changed;
}

}  // namespace qm
