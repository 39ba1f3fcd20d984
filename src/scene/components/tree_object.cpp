/*
 * Counts up to a randomly drawn wait and then shows the balloon; whoever takes the balloon only
 * has to deactivate it, since the count stands still while it is active.
 */
#include "scene/components/tree_object.hpp"

#include <algorithm>

#include "foundation/random.hpp"
#include "foundation/run_flags.hpp"
#include "masterdata/def.hpp"

namespace qm {

void TreeObj::ResetTime() {
    const Mm<int>& wait = Tmp::Ins().IsBalloonFever ? Def::BALLOON_FV_TIME : Def::BALLOON_TIME;
    time_ = 0;
    nextTime_ = Rnd::GetVal(wait);
}

void TreeObj::Start() {
    balloon_ = Owner().Find("Balloon");
    ResetTime();
    balloon_.SetActive(Tmp::Ins().IsTutorial);
}

void TreeObj::Update(float seconds) {
    if (Tmp::Ins().IsOtherIsland || balloon_.IsActive()) return;
    // A long wait drawn before the fever began is cut to the fever's longest.
    if (Tmp::Ins().IsBalloonFever) nextTime_ = std::min(nextTime_, Def::BALLOON_FV_TIME.Max);
    time_ += seconds;
    if (time_ <= nextTime_) return;
    ResetTime();
    balloon_.SetActive(true);
}

}  // namespace qm
