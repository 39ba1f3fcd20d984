#pragma once

#include <vector>

#include "engine/scene/routine.hpp"
#include "scene/island/panel_models.hpp"

namespace qm {

/// Takes balloons off their trees, and taps birds on the player's behalf.
class Harvest {
public:
    explicit Harvest(const PanelModels& models) : models_{models} {}

    [[nodiscard]] bool HasBalloon(const std::vector<int>& pnlIds) const;
    /// Collects from these panels in order, pausing at the first object after every `panelsPerPause`.
    Routine GetBalloon(std::vector<int> pnlIds, float pauseSeconds, int panelsPerPause) const;
    /// Taps each seagull (kamome) that is flying now, except the one that would open a dialog.
    static Routine TapBirds();

private:
    [[nodiscard]] bool HasBalloon(int pnlId) const;
    void Take(int pnlId) const;

    const PanelModels& models_;
};

}  // namespace qm
