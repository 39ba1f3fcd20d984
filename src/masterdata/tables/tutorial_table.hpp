#pragma once

#include <vector>

#include "masterdata/ids/tutorial_ids.hpp"
#include "masterdata/records/tutorial_item.hpp"

namespace qm {

/// The definitions (Def) of the tutorial's (Ttr) pages, listed here in the order the player meets them.
/// Each call makes a new list, in the language of that moment.
struct TtrDef {
    using Pages = std::vector<TutorialItem>;

    /// The welcome.
    static Pages Ttr0();
    /// After the first tree is placed.
    static Pages Ttr5();
    /// After the first balloon.
    static Pages Ttr1();
    /// After the first level-up.
    static Pages Ttr2();
    /// After the first dig.
    static Pages Ttr3();
    /// After the island is named.
    static Pages Ttr4();
    /// When the list of other islands first opens.
    static Pages OtherIsland();

    static Pages GetTtr(TtrNo no);
};

}  // namespace qm
