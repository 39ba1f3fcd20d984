#pragma once

#include "foundation/calculation.hpp"
#include "foundation/random.hpp"

namespace qm {

/// Counts game time towards a wait. It is due on the first frame beyond it, and the rest of that frame
/// is dropped.
struct Timer {
    double wait = 0;
    double counted = 0;

    /// Whether it is due, in which case it starts over.
    bool Ticks() {
        if (counted <= wait) return false;
        counted = 0;
        return true;
    }
};

/// A timer that draws a new wait, in whole seconds, each time it is due.
struct RandomTimer : Timer {
    explicit RandomTimer(Mm<int> waits) : RandomTimer{waits, Rnd::GetVal(waits)} {}
    RandomTimer(Mm<int> waits, int firstWait) : Timer{static_cast<double>(firstWait)}, range{waits} {}

    Mm<int> range;

    bool Ticks() {
        if (!Timer::Ticks()) return false;
        wait = Rnd::GetVal(range);
        return true;
    }
};

}  // namespace qm
