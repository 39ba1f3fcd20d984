#include "masterdata/tables/achievement_table.hpp"

#include "masterdata/tables/keyed_by_id.hpp"

namespace qm {
namespace {

/// The goals are the multiples of `goalStep`; the reward starts at `crystals` and rises by `crystalStep`.
Acv Ladder(AcvId id, int levels, std::int64_t goalStep, std::int64_t crystals, std::int64_t crystalStep) {
    Acv achievement{id, {}, {}};
    for (int lv = 0; lv < levels; ++lv) {
        achievement.needVal.push_back((lv + 1) * goalStep);
        achievement.reward.push_back({{ItemId::Mtl_Mgm, crystals + lv * crystalStep}});
    }
    return achievement;
}

}  // namespace

const OrderedMap<AcvId, Acv>& AcvDef::Acvs() {
    // clang-format off
    static const auto achievements = KeyedById({
        Ladder(AcvId::LvIsland,   MAX_LV,      5, 20, 20),
        Ladder(AcvId::TapBalloon, MAX_LV,    500, 20, 20),
        Ladder(AcvId::TapBird,    MAX_LV,     20, 20, 20),
        Ladder(AcvId::GetGoods,   MAX_LV,     10, 20, 20),
        Ladder(AcvId::ClearQst,   MAX_LV,      3, 20, 20),
        Ladder(AcvId::BookCnt,    MAX_GOODS,   1, 50,  0),
    });
    // clang-format on
    return achievements;
}

}  // namespace qm
