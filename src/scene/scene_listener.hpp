#pragma once

#include <string>

#include "engine/core/interface.hpp"
#include "foundation/run.hpp"
#include "masterdata/ids/obj_id.hpp"
#include "masterdata/ids/tutorial_ids.hpp"

namespace qm {

/// All that the island view asks of the windows or tells them. The application provides one to the run.
class SceneListener : public Interface {
public:
    /// Throws std::logic_error when the run has none.
    [[nodiscard]] static SceneListener& Current() { return Run::Require<SceneListener>(); }

    [[nodiscard]] virtual bool IsLayoutMode() = 0;
    /// The instance picked in the layout window's list, or `Pnl::kNone`.
    [[nodiscard]] virtual int PickedObject() = 0;
    /// The picked instance has left the bag for the island.
    virtual void PickWasPlaced() = 0;
    virtual void ShowInLayout(int objId) = 0;
    virtual void HideInLayout() = 0;

    virtual void OpenPanelInfo(int ldId, int blId) = 0;
    virtual void ClosePanelInfo() = 0;
    /// The move is made: the window that began move mode is to leave it.
    virtual void MoveEnded() = 0;

    virtual void TutorialReached(TtrId step) = 0;
    virtual void SetWaiting(bool isWaiting) = 0;
    /// An animated dialog with an OK button.
    virtual void ShowMessage(const std::string& text) = 0;

    virtual void ShowVisitedObject(ObjId kind, int level) = 0;
    /// The player's own island stands again after a visit that failed.
    virtual void VisitWasGivenUp() = 0;
};

}  // namespace qm
