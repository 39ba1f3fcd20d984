#pragma once

#include <algorithm>
#include <cstdint>

#include "masterdata/ids/quest_ids.hpp"
#include "model/counts.hpp"

namespace qm {

/// One daily quest (Qst) and its reward (Rwd).
struct Qst {
    /// The slot.
    int No = 0;
    qm::QstId QstId{};
    /// The target.
    std::int64_t QstVal = 0;
    qm::QstRwdId QstRwdId{};
    std::int64_t QstRwdVal = 0;
    /// How many 5-second incomes a reward of energy, coin or wood is worth.
    std::int64_t QstRwdRate = 0;
    /// The progress, up to the target.
    std::int64_t Val = 0;
    /// The reward has been granted.
    bool IsComp = false;

    [[nodiscard]] float ValPer() const { return static_cast<float>(Val) / static_cast<float>(QstVal); }
    [[nodiscard]] bool IsClear() const { return ValPer() >= 1; }

    void AddVal(std::int64_t val) { Val = std::min(Count::Add(Val, val), QstVal); }
    void UpdateRwdVal(std::int64_t val) { QstRwdVal = val; }
    void Comp() { IsComp = true; }

    static void Stored(auto& self, auto member) {
        member("No", self.No);
        member("QstId", self.QstId);
        member("QstRwdId", self.QstRwdId);
        member("QstVal", self.QstVal);
        member("QstRwdVal", self.QstRwdVal);
        member("QstRwdRate", self.QstRwdRate);
        member("Val", self.Val);
        member("IsComp", self.IsComp);
    }
};

}  // namespace qm
