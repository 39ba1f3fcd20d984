/*
 * Moves the flash by stopping the old footprint's panels before starting the new one's.
 */
#include "scene/island/selection.hpp"

#include "scene/components/panel_object.hpp"

namespace qm {

void Selection::UpdateObjFlash(const Pnl* target) {
    const std::vector<int> before = std::exchange(flashing_, {});
    for (const int pnlId : before) models_.GetPnl(pnlId).Get<PnlObj>()->FlashStop();
    // An equal anchor means a repeated call, which leaves everything stopped.
    if (!target || !target->HasLd() || (!before.empty() && before.front() == target->Id)) return;

    flashing_ = target->Group;
    flashing_.insert(flashing_.begin(), target->Id);
    for (const int pnlId : flashing_) models_.GetPnl(pnlId).Get<PnlObj>()->FlashStart();
}

void Selection::Reflash() {
    // Empties the list first, or the same anchor would count as a repeat and stay dark.
    UpdateObjFlash(nullptr);
    UpdateObjFlash(panel);
}

void Selection::Clear() {
    panel = nullptr;
    UpdateObjFlash(nullptr);
}

}  // namespace qm
