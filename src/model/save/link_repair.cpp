#include "model/save/link_repair.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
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
    explicit LinkRepair(SaveTables& tables)
        : panels_{tables.PnlArray}, objects_{tables.ObjDic}, stored_{tables.PnlArray} {}

    /// Returns the objects that it took away.
    std::vector<int> Run() {
        for (Pnl& panel : panels_) KeepLand(panel);
        // In a clash, the big tree keeps its place, and it has no other.
        StandBigTree();
        // Footprints that agree with the save go first, so that an object whose kind was damaged into a
        // larger one cannot take the panels of its neighbours: it is the one that no longer fits.
        std::vector<bool> isLaid(panels_.size());
        for (Pnl& panel : panels_) {
            if (panel.Id == Grid::kBigTreeAnchor || !IsAsStored(panel)) continue;
            KeepObject(panel, Levelling::ToMost);
            isLaid.at(panel.Id) = true;
        }
        for (Pnl& panel : panels_) {
            if (panel.Id != Grid::kBigTreeAnchor && !isLaid.at(panel.Id)) KeepObject(panel, Levelling::None);
        }
        // A land too: what stands nowhere is in the bag.
        for (const int id : KeysOf(objects_)) objects_.at(id).SetIsPut(placed_.contains(id));
        return std::move(dropped_);
    }

private:
    enum class Levelling {
        /// The footprint is levelled to the height that most of its panels share, the anchor's in a tie.
        ToMost,
        /// The object stands only where its footprint is level already.
        None,
    };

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
        } else {
            // An object cannot stand without land.
            panel.BlId = Pnl::kNone;
        }
    }

    /// On its own block, with land under every panel of it: the one that stood there, a land that lost its
    /// panel, or else new soil. There is only one: any other big tree is a damaged object, and is taken away.
    void StandBigTree() {
        Pnl& anchor = panels_.at(Grid::kBigTreeAnchor);
        const int tree = FindBigTree(anchor.BlId);
        DropBigTreesBut(tree);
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
            relanded_.insert(id);
            placed_.insert(panel.LdId);
        }
        KeepObject(anchor, Levelling::ToMost);
        // In the order in which every load stores it.
        anchor.Group = BigTreeGroup();
    }

    /// In one pass: an erasure moves all that follows it in the map, and a damaged backup may hold nothing
    /// but big trees.
    void DropBigTreesBut(int tree) {
        const auto isExtra = [&](const auto& entry) {
            return entry.first != tree && entry.second.BsId == ObjId::Tr_BigTree;
        };
        if (std::ranges::none_of(objects_, isExtra)) return;
        OrderedMap<int, Obj> kept;
        kept.reserve(objects_.size());
        for (const auto& entry : objects_) {
            if (isExtra(entry)) {
                dropped_.push_back(entry.first);
            } else {
                kept.emplace(entry.first, entry.second);
            }
        }
        objects_ = std::move(kept);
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

    /// A land that was placed and that no panel holds any more, the first in the map. What was passed over
    /// cannot become one, so each call goes on from where the last stopped.
    [[nodiscard]] std::optional<int> LostLand() {
        for (; lostLandSearch_ < objects_.size(); ++lostLandSearch_) {
            const auto& [id, object] = *objects_.nth(lostLandSearch_);
            if (object.IsPut && IsUnclaimed(id) && IsLand(id)) return id;
        }
        return std::nullopt;
    }

    int NewObject(ObjId kind) {
        const int id = FreeId();
        objects_.emplace(id, Obj{id, kind});
        return id;
    }

    /// The first instance, else the one after every id in use, else the lowest that nothing uses.
    [[nodiscard]] int FreeId() const {
        if (!objects_.contains(kBigTreeInstance)) return kBigTreeInstance;
        std::int64_t next = 0;
        for (const auto& entry : objects_) next = std::max<std::int64_t>(next, std::int64_t{entry.first} + 1);
        for (const Pnl& panel : panels_) {
            next = std::max({next, std::int64_t{panel.LdId} + 1, std::int64_t{panel.BlId} + 1});
        }
        if (next <= std::numeric_limits<int>::max()) return static_cast<int>(next);
        std::unordered_set<int> used(panels_.size() * 2 + objects_.size());
        for (const auto& entry : objects_) used.insert(entry.first);
        for (const Pnl& panel : panels_) used.insert({panel.LdId, panel.BlId});
        int id = 0;
        while (used.contains(id)) ++id;
        return id;
    }

    /// Whether the save has the footprint exactly as the object's kind would lay it, covering no one else.
    [[nodiscard]] bool IsAsStored(const Pnl& anchor) const {
        const Pnl& stored = stored_.at(anchor.Id);
        if (!anchor.HasBl() || !objects_.contains(anchor.BlId) || stored.PrntId != Pnl::kNone) return false;
        const int side = BaseOf(anchor.BlId).PnlCnt;
        if (!Grid::Fits(anchor.Id, side)) return false;
        const std::vector<int> covered = Grid::Covered(anchor.Id, side);
        return std::ranges::is_permutation(stored.Group, covered) &&
               std::ranges::all_of(covered, [&](int id) {
                   const Pnl& panel = stored_.at(id);
                   return panel.PrntId == anchor.Id && !panel.HasBl();
               });
    }

    void KeepObject(Pnl& anchor, Levelling levelling) {
        if (!anchor.HasBl()) {
            anchor.Group.clear();
            return;
        }
        if (!CanStand(anchor, levelling)) {
            anchor.ClearBl();
            return;
        }
        placed_.insert(anchor.BlId);
        const std::vector<int> covered = Grid::Covered(anchor.Id, BaseOf(anchor.BlId).PnlCnt);
        if (!std::ranges::is_permutation(anchor.Group, covered)) anchor.Group = covered;
        // A footprint is level, and the object keeps its place rather than its land.
        const int height =
            levelling == Levelling::ToMost ? MostCommonHeight(anchor, covered) : anchor.LdHeight;
        anchor.LdHeight = height;
        for (const int id : covered) {
            Pnl& panel = panels_.at(id);
            panel.PrntId = anchor.Id;
            panel.LdHeight = height;
        }
    }

    /// Among the panels that kept their land; one damaged height must not move all the others.
    [[nodiscard]] int MostCommonHeight(const Pnl& anchor, const std::vector<int>& covered) const {
        std::map<int, int> votes;
        const auto vote = [&](const Pnl& panel) {
            if (!relanded_.contains(panel.Id)) ++votes[panel.LdHeight];
        };
        vote(anchor);
        for (const int id : covered) vote(panels_.at(id));
        int height = anchor.LdHeight;
        int most = votes.contains(height) ? votes.at(height) : 0;
        for (const auto& [candidate, count] : votes) {
            if (count > most) std::tie(height, most) = std::pair{candidate, count};
        }
        return height;
    }

    [[nodiscard]] bool CanStand(const Pnl& anchor, Levelling levelling) const {
        if (!IsFreeLand(anchor) || !IsUnclaimed(anchor.BlId) || IsLand(anchor.BlId)) return false;
        const int side = BaseOf(anchor.BlId).PnlCnt;
        return Grid::Fits(anchor.Id, side) &&
               std::ranges::all_of(Grid::Covered(anchor.Id, side), [&](int id) {
                   const Pnl& panel = panels_.at(id);
                   const bool isLevel = levelling == Levelling::ToMost || panel.LdHeight == anchor.LdHeight;
                   return IsFreeLand(panel) && !placed_.contains(panel.BlId) && isLevel;
               });
    }

    [[nodiscard]] static bool IsFreeLand(const Pnl& panel) {
        return panel.HasLd() && panel.PrntId == Pnl::kNone;
    }

    std::vector<Pnl>& panels_;
    OrderedMap<int, Obj>& objects_;
    /// The panels as they were read, before any repair.
    const std::vector<Pnl> stored_;
    std::unordered_set<int> placed_;
    /// Those of the big tree's block that were given a land.
    std::unordered_set<int> relanded_;
    std::vector<int> dropped_;
    std::size_t lostLandSearch_ = 0;
};

}  // namespace

LinkRepairs RepairLinks(SaveTables& tables) {
    const std::vector<Pnl> panels = tables.PnlArray;
    const OrderedMap<int, Obj> objects = tables.ObjDic;

    LinkRepairs changed;
    changed.dropped = LinkRepair{tables}.Run();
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
