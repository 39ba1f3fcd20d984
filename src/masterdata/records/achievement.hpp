#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "masterdata/ids/acv_id.hpp"
#include "masterdata/language_manager.hpp"
#include "masterdata/records/item_data.hpp"

namespace qm {

/// An achievement (Acv): the goal and the reward of each of its levels, counted from 0.
struct Acv {
    AcvId Id;
    std::vector<std::int64_t> needVal;
    std::vector<std::vector<ItemData>> reward;

    [[nodiscard]] std::int64_t GetNeedVal(int lv) const { return needVal.at(lv); }
    [[nodiscard]] const std::vector<ItemData>& GetReward(int lv) const { return reward.at(lv); }
    [[nodiscard]] bool IsMaxLv(int lv) const { return lv + 1 == std::ssize(reward); }

    /// A format in which {0} stands for the goal.
    [[nodiscard]] std::string Desc() const { return Lm::AcvDesc(Id); }
};

}  // namespace qm
