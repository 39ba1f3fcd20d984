#pragma once

#include "engine/core/action.hpp"
#include "engine/scene/routine.hpp"
#include "scene/island/fit_hints.hpp"
#include "scene/island/selection.hpp"

namespace qm {

/// Changes what stands on the island, records and models together. What does not fit does nothing.
class IslandBuilder {
public:
    IslandBuilder(PanelModels& models, Selection& selection, const FitHints& hints)
        : models_{models}, selection_{selection}, hints_{hints} {}

    /// Puts the layout window's pick on a panel.
    void Put(const Pnl& panel);
    /// Moves the selected object, or the selected bare land, to a panel.
    void Move(const Pnl& panel);
    /// Returns the selected object, or the selected bare land, to the bag.
    void Collect();
    /// Swaps a panel's land for one from the bag; its height and its object stay.
    void ChangeLd(int pnlId, int ldId);
    /// Returns all but the centre block to the bag, a group of panels a frame.
    Routine CollectAll(Action after);
    /// Makes the selected object's model again.
    void Dress();

private:
    bool PutLand(const Pnl& panel, int objId);
    bool PutObject(const Pnl& panel, int objId);
    bool MoveLand(const Pnl& from, const Pnl& to);
    bool MoveObject(const Pnl& from, const Pnl& to);

    void LayLand(int pnlId, int objId);
    void LiftLand(int pnlId);
    void LiftObject(int pnlId);
    void BagLand(const Pnl& panel);
    void BagObject(const Pnl& panel);

    PanelModels& models_;
    Selection& selection_;
    const FitHints& hints_;
};

}  // namespace qm
