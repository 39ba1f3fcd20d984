/*
 * Builds the starting panels and the starting objects separately; their links match because both
 * number the instances alike, the tree first and then one soil for each panel of the centre block.
 */
#include "model/save/new_island.hpp"

#include "model/grid.hpp"

namespace qm {

void LayNewIsland(std::vector<Pnl>& panels) {
    int soil = kBigTreeInstance;
    for (const int id : Grid::kCentreBlock) panels.at(id).LdId = ++soil;

    Pnl& anchor = panels.at(Grid::kBigTreeAnchor);
    anchor.BlId = kBigTreeInstance;
    anchor.Group = BigTreeGroup();
    for (const int id : anchor.Group) panels.at(id).PrntId = anchor.Id;
}

OrderedMap<int, Obj> NewIslandObjects() {
    OrderedMap<int, Obj> objects;
    const auto add = [&](ObjId kind, bool isPut) {
        // The id is the number of objects so far: 0 for the tree, then 1 for the first soil, as
        // LayNewIsland counts.
        Obj object{static_cast<int>(objects.size()), kind};
        object.SetIsPut(isPut);
        objects.emplace(object.Id, object);
    };
    add(ObjId::Tr_BigTree, true);
    for ([[maybe_unused]] const int panel : Grid::kCentreBlock) add(ObjId::Ld_Soil, true);
    add(ObjId::Ld_Soil, false);
    add(ObjId::Tr_Energy1, false);
    return objects;
}

std::vector<int> BigTreeGroup() {
    return {Grid::kCentreBlock.begin() + 1, Grid::kCentreBlock.end()};
}

}  // namespace qm
