#pragma once

#include "foundation/singleton.hpp"
#include "scene/island/builder.hpp"
#include "scene/island/harvest.hpp"
#include "scene/island/visit.hpp"

namespace qm {

/// The view manager: the island as it is seen and tapped. It routes each tap on a panel, and is the
/// windows' one way to the jobs in scene/island/.
class Vm : public Singleton<Vm>, public PanelModels {
public:
    /// Builds the whole island.
    Vm();
    void Init() {}

    void OnClkPnl(int pnlId);

    /// The selected panel; null for none.
    [[nodiscard]] const Pnl* SlctPnl() const { return selection_.panel; }
    /// Leaves the flash alone.
    void SlctPnlClear() { selection_.panel = nullptr; }
    void UpdateObjFlash(const Pnl* panel) { selection_.UpdateObjFlash(panel); }

    [[nodiscard]] static bool CanPutEtc(int pnlId, int side) { return FitHints::CanPutEtc(pnlId, side); }
    void OpenCanPutLd(int side) { hints_.OpenCanPutLd(side); }
    void OpenCanPutBl(int side) { hints_.OpenCanPutBl(side); }
    /// Ends the hints and the selection's flash.
    void CloseCanPut();
    /// Ends the hints alone.
    void CloseCanPut2() { hints_.Close(); }

    void Put(const Pnl& panel) { builder_.Put(panel); }
    void Move(const Pnl& panel) { builder_.Move(panel); }
    void Collect() { builder_.Collect(); }
    void ChangeLd(int pnlId, int ldId) { builder_.ChangeLd(pnlId, ldId); }
    void Dress() { builder_.Dress(); }
    /// Starts at once, behind the wait window.
    void CollectAll(Action after);
    /// For the end of the tutorial, during which no panel is saved.
    void SavePnl();

    [[nodiscard]] bool HasBalloon(const std::vector<int>& pnlIds) const {
        return harvest_.HasBalloon(pnlIds);
    }
    void GetAllBalloon();
    void GetAllKamome();

    /// Routines for the caller to start.
    Routine GoOtherIsland(int dataVersion, std::string packed, Action after) {
        return visit_.GoOtherIsland(dataVersion, std::move(packed), std::move(after));
    }
    Routine BackOtherIsland(Action after) { return visit_.BackOtherIsland(std::move(after)); }

    void MoveCmrLayout();
    void MoveCmrNomal();

private:
    bool CollectBalloonsAround(int pnlId);
    void TapInLayout(const Pnl& panel);
    void TapInPlay(const Pnl& panel);

    Selection selection_{*this};
    FitHints hints_{*this};
    IslandBuilder builder_{*this, selection_, hints_};
    Harvest harvest_{*this};
    Visit visit_{*this};
};

}  // namespace qm
