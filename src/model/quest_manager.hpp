#pragma once

#include <cstdint>
#include <vector>

#include "foundation/singleton.hpp"
#include "masterdata/records/quest_base.hpp"
#include "model/data.hpp"

namespace qm {

/// The quest (Qst) manager: three daily quests, drawn anew at 05:00 of the server's clock.
class QstMng : public Singleton<QstMng> {
public:
    static constexpr int QstCnt = 3;

    QstMng() { ResetQst(); }

    /// The slots; none until the first day on server time.
    [[nodiscard]] std::vector<int> Ids() const;
    /// The reference lasts until the next reset.
    [[nodiscard]] const Qst& Get(int no) const { return data_.QuestDic.at(no); }
    [[nodiscard]] DateTime ResetTime() const { return data_.QstRsTime; }

    /// The daily check: when the reset is due, draws new quests and offers the other islands' gifts again.
    void ResetQst();
    void Reset();
    void DebugResetQst() { Reset(); }

    /// Counts progress; a negative amount is ignored.
    void AddVal(QstId id, std::int64_t addVal);
    /// Brings the rewards of energy, coin and wood up to the current income.
    void UpdateRwdVal();
    /// Grants the reward, once. The caller has checked that the quest is cleared.
    void CompQst(int no);

    /// Draws a target, of at least 1, that suits the island's level.
    [[nodiscard]] static std::int64_t GetQuestVal(const QstBs& bs);
    [[nodiscard]] static std::int64_t GetQuestRwdVal(const QstRwdBs& bs, std::int64_t rate);

    void Save() { data_.SaveQuestDic(); }

private:
    Data& data_ = Data::Ins();
};

}  // namespace qm
