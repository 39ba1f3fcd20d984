#pragma once

#include "engine/core/date_time.hpp"
#include "foundation/ordered_map.hpp"
#include "foundation/singleton.hpp"
#include "masterdata/records/development_base.hpp"

namespace qm {

/// The definitions (Def) of the timed developments (Dvlp). There is none yet.
struct DvlpDef {
    static constexpr int DVLP_NEED_ISLAND_LV = 10;
    static constexpr int QST_CNT_ML = 3;
    static constexpr int QST_ML = 2;
    /// The start time of a development that is not running.
    static constexpr DateTime DEF_TIME{};

    /// Each run has its own, so that a test can define a development.
    static OrderedMap<DvlpId, qm::DvlpBs>& DvlpBs() {
        struct Table : Singleton<Table> {
            OrderedMap<DvlpId, qm::DvlpBs> rows;
        };
        return Table::Ins().rows;
    }

    static constexpr int GetMaxLv(DvlpId) { return 0; }
};

}  // namespace qm
