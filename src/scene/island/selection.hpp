#pragma once

#include <vector>

#include "model/records/panel.hpp"
#include "scene/island/panel_models.hpp"

namespace qm {

/// The selected panel, and the green flash that shows a footprint as selected.
class Selection {
public:
    explicit Selection(const PanelModels& models) : models_{models} {}

    /// Null for none. Setting it leaves the flash alone.
    const Pnl* panel = nullptr;

    /// Moves the flash to a panel's footprint. None, a panel without land, or the panel that is flashing
    /// already switches it off.
    void UpdateObjFlash(const Pnl* target);
    /// Flashes the selected panel afresh, as its models or footprint have changed.
    void Reflash();
    /// Selects nothing and flashes nothing.
    void Clear();

private:
    const PanelModels& models_;
    /// The anchor first. Kept here, since the record's footprint may change while it flashes.
    std::vector<int> flashing_;
};

}  // namespace qm
