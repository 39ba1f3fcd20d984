/*
 * Collects a sentence for each broken rule in a set of save tables, so an empty result means that
 * the checks passed. LinkFaults compares the links between panels and objects from both ends,
 * BigTreeFaults looks at the centre block, and GameFaults runs both before adding rules on levels,
 * lands, counts and energy. The checks leave the tables unchanged and go on after a fault, so one
 * call can report several.
 */
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "masterdata/tables/object_table.hpp"
#include "model/grid.hpp"
#include "model/save/save_tables.hpp"

/// What must hold in every game, whether in memory or in the save. Each fault is one sentence.
namespace qm {

struct Faults : std::vector<std::string> {
    void Unless(bool isSound, std::string_view fault, const auto& subject) {
        if (!isSound) push_back(fmt::format(fmt::runtime(fault), subject));
    }
};

/// Null for an object that is not there.
[[nodiscard]] inline const ObjBs* KindOf(const SaveTables& game, int objId) {
    const auto object = game.ObjDic.find(objId);
    return object == game.ObjDic.end() ? nullptr : &ObjDef::Get(object->second.BsId);
}

// A missing object is no land either, so a caller that wants a building must test kind for null as
// well.
[[nodiscard]] inline bool IsLand(const ObjBs* kind) {
    return kind && kind->Type == ObjBs::Types::Land;
}

// Checks the link both ways. The anchor's Group must equal its footprint in any order, and each
// member must name the anchor in PrntId. A covered panel must in turn occur exactly once in its
// anchor's Group, so neither a lost nor a doubled entry passes.
inline void CheckFootprint(const SaveTables& game, const Pnl& panel, Faults& faults) {
    const ObjBs* kind = KindOf(game, panel.BlId);
    faults.Unless(std::ranges::is_permutation(panel.Group, Grid::Covered(panel.Id, kind ? kind->PnlCnt : 0)),
                  "The footprint at panel {} is not its object's", panel.Id);
    for (const int id : panel.Group) {
        faults.Unless(game.PnlArray.at(id).PrntId == panel.Id, "Panel {} does not know its anchor", id);
    }
    if (panel.PrntId == Pnl::kNone) return;
    faults.Unless(std::ranges::count(game.PnlArray.at(panel.PrntId).Group, panel.Id) == 1,
                  "Panel {} is unknown to its anchor", panel.Id);
    faults.Unless(panel.HasLd() && !panel.HasBl(), "Covered panel {} is not bare land", panel.Id);
}

/// Where panels and objects disagree. A load leaves none of these, however damaged the save.
[[nodiscard]] inline Faults LinkFaults(const SaveTables& game) {
    Faults faults;
    // Counts how often panels name each object, as land or as building. A put object needs 1: two
    // panels sharing one land give 2. An object that is not put needs 0, which is also what
    // operator[] gives for an id that no panel names.
    std::map<int, int> places;
    for (const Pnl& panel : game.PnlArray) {
        CheckFootprint(game, panel, faults);
        if (panel.HasLd()) {
            ++places[panel.LdId];
            faults.Unless(IsLand(KindOf(game, panel.LdId)), "The land of panel {} is none", panel.Id);
        }
        if (panel.HasBl()) {
            ++places[panel.BlId];
            const ObjBs* kind = KindOf(game, panel.BlId);
            faults.Unless(panel.HasLd() && kind && !IsLand(kind), "Panel {} cannot hold its object",
                          panel.Id);
        }
    }
    for (const auto& [id, object] : game.ObjDic) {
        faults.Unless(places[id] == (object.IsPut ? 1 : 0), "Object {} is in two places or in none", id);
    }
    for (const Pnl& panel : game.PnlArray) {
        faults.Unless(panel.LdHeight == game.PnlArray.at(panel.OwnerId()).LdHeight,
                      "Panel {} is not level with its anchor", panel.Id);
    }
    return faults;
}

/// Whether the big tree stands on the centre block.
[[nodiscard]] inline Faults BigTreeFaults(const SaveTables& game) {
    Faults faults;
    // Before its first load a game has no objects, and so no tree.
    if (game.ObjDic.empty()) return faults;
    const Pnl& centre = game.PnlArray.at(Grid::kBigTreeAnchor);
    const ObjBs* tree = KindOf(game, centre.BlId);
    // Group leaves out the anchor itself, hence one less than the block.
    faults.Unless(
        tree && tree->Id == ObjId::Tr_BigTree && centre.Group.size() == Grid::kCentreBlock.size() - 1,
        "The big tree is not on its block, which holds {}", centre.BlId);
    return faults;
}

/// Those, and all else that no play may bring about.
[[nodiscard]] inline Faults GameFaults(const SaveTables& game) {
    Faults faults = LinkFaults(game);
    for (std::string& fault : BigTreeFaults(game)) faults.push_back(std::move(fault));
    // Starts at minus the number of panels with land and gains one for each placed land object: 3
    // such panels and 4 placed lands end at 1. A result below 0 means more panels with land than
    // placed lands.
    auto strayLands = -std::ranges::count_if(game.PnlArray, &Pnl::HasLd);
    for (const auto& [id, object] : game.ObjDic) {
        const ObjBs& kind = ObjDef::Get(object.BsId);
        if (IsLand(&kind) && object.IsPut) ++strayLands;
        // Level 1 passes whatever MaxLv gives, so a kind whose MaxLv is 0 is still allowed.
        faults.Unless(object.Lv == 1 || (object.Lv > 1 && object.Lv <= kind.MaxLv()),
                      "Object {} has an impossible level", id);
    }
    faults.Unless(strayLands == 0, "{} lands are placed on no panel", strayLands);
    const auto checkCounts = [&](const auto& table) {
        for (const auto& [id, count] : table) faults.Unless(count >= 0, "{} is negative", EnumName(id));
    };
    checkCounts(game.ItemDic);
    checkCounts(game.ItemTime);
    checkCounts(game.RcdDic);
    checkCounts(game.ShopDic);
    faults.Unless(game.Il.Energy >= 0, "The island's energy is {}", game.Il.Energy);
    return faults;
}

}  // namespace qm
