#pragma once

#include "masterdata/ids/tutorial_ids.hpp"

namespace qm {

/// How far the tutorial has come. The step is not stored, so a tutorial cut short starts over.
struct Tutorial {
    TtrId Id = TtrId::Ttr_0_0;
    bool IsComp = false;

    void SetId(TtrId id) { Id = id; }
    void Comp() { IsComp = true; }

    static void Stored(auto& self, auto member) { member("IsComp", self.IsComp); }
};

}  // namespace qm
