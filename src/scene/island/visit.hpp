#pragma once

#include <string>
#include <vector>

#include "engine/core/action.hpp"
#include "engine/scene/routine.hpp"
#include "model/records/panel.hpp"
#include "scene/island/panel_models.hpp"

namespace qm {

/// Shows another player's island in place of the player's own, which stays as it is.
class Visit {
public:
    explicit Visit(PanelModels& models) : models_{models} {}

    /// When the data cannot be read it says so and goes home, without `after`.
    Routine GoOtherIsland(int dataVersion, std::string packed, Action after);
    Routine BackOtherIsland(Action after);

    /// The anchor that covers a panel of the visited island, or else the panel itself.
    [[nodiscard]] int OwnerOf(int pnlId) const;
    /// Tells what stands on the panel, and gives the big tree's gift.
    void Tap(int pnlId);

private:
    void Build(const Pnl& record);
    [[nodiscard]] static bool IsGiftDue();

    PanelModels& models_;
    std::vector<Pnl> island_;
};

}  // namespace qm
