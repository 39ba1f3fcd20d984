/*
 * Draws the daily quests, counts progress on them and pays their rewards. `ResetQst` decides
 * whether a reset is due, and `Reset` fills each slot with a drawn kind, target and reward. Other
 * managers report progress through `AddVal`, and `CompQst` pays the amount stored in the quest.
 * Targets scale with the energy need of the island's level, and material rewards with current
 * income, so `UpdateRwdVal` has to run for a stored reward to follow that income.
 */
#include "model/quest_manager.hpp"

#include <algorithm>

#include "foundation/random.hpp"
#include "foundation/shortcuts.hpp"
#include "foundation/time_manager.hpp"
#include "masterdata/tables/quest_table.hpp"
#include "model/ability_manager.hpp"
#include "model/island_manager.hpp"
#include "model/item_manager.hpp"
#include "model/lists.hpp"

namespace qm {
namespace {

constexpr int kResetHour = 5;

/// From this island level on, targets are raised by a drawn factor.
constexpr int kHardLevel = 40;
constexpr Mm<float> kHardFactor{1.5f, 2};
/// Every so many island levels, one more level-up may be asked for.
constexpr int kLevelsPerLevelUp = 10;

/// A target or a reward in a material is a share of the energy that the island's level needs.
struct MaterialTarget {
    float needDivisor;
    float most;
};
struct MaterialReward {
    std::int64_t least;
    std::int64_t needDivisor;
};
// clang-format off
constexpr MaterialTarget kEnergyTarget{ 1, 10'000'000};
constexpr MaterialTarget kCoinTarget  {10,  1'000'000};
constexpr MaterialTarget kWoodTarget  {30,    300'000};
constexpr MaterialReward kEnergyReward{500,  2};
constexpr MaterialReward kCoinReward  {150,  6};
constexpr MaterialReward kWoodReward  { 30, 30};
// clang-format on

float DrawTarget(MaterialTarget target, const QstBs& bs, float hardness) {
    const float share = static_cast<float>(IlMng::Ins().NeedEnergy()) / target.needDivisor;
    // The cap applies after the hardness. With a need of 5,000 the coin share is 500, and a draw
    // of 0.4 asks for 200 below level 40.
    return std::min(hardness * (Rnd::GetVal(bs.Min, bs.Max) * share), target.most);
}

std::int64_t RewardFor(MaterialReward reward, std::int64_t rate, std::int64_t income) {
    const std::int64_t earned = std::max(Count::Multiply(rate, income), reward.least);
    // The ceiling wins over the floor. For coins, a rate of 20 and an income of 5 earn 100, which
    // is raised to 150, but a need of 600 then limits the reward to 100.
    return std::min(earned, IlMng::Ins().NeedEnergy() / reward.needDivisor);
}

const QstRwdBs& DrawReward() {
    std::vector<int> weights;
    for (const auto& [id, reward] : QstRwdDef::QstRwdBsDic()) weights.push_back(reward.Rate);
    // The drawn index is a position in the weights, which were collected in the table's own order,
    // so `nth` finds the matching reward.
    return QstRwdDef::QstRwdBsDic().nth(Rnd::GetIndex(weights))->second;
}

// Slots are drawn independently, so two may hold the same kind. The draw needs the ids to run from
// 0 without gaps, each with an entry in the table. The rate is kept in the quest so that the
// reward can be recomputed later without a new draw.
Qst DrawQuest(int slot) {
    const QstBs& kind =
        QstDef::QstBsDic().at(static_cast<QstId>(Rnd::GetVal(0, Sc::GetEnumCnt<QstId>() - 1)));
    const QstRwdBs& reward = DrawReward();
    const std::int64_t rate = Count::Truncate(Rnd::GetVal(reward.Min, reward.Max));
    return {.No = slot,
            .QstId = kind.Id,
            .QstVal = QstMng::GetQuestVal(kind),
            .QstRwdId = reward.Id,
            .QstRwdVal = QstMng::GetQuestRwdVal(reward, rate),
            .QstRwdRate = rate};
}

DateTime NextReset(DateTime now) {
    const DateTime today = now.Date().AddHours(kResetHour);
    // At 03:00 the next reset is 05:00 of the same day; at exactly 05:00 it is already that of the
    // following day.
    return now < today ? today : today.AddDays(1);
}

// The other rewards must be left out of updates: `Mgm` would be drawn afresh each time, and the
// rest are a fixed 1.
bool FollowsIncome(QstRwdId id) {
    return id == QstRwdId::Energy || id == QstRwdId::Coin || id == QstRwdId::Wood;
}

}  // namespace

std::vector<int> QstMng::Ids() const {
    return KeysOf(data_.QuestDic);
}

void QstMng::ResetQst() {
    // Without server time nothing is reset, however late it is.
    if (!TmMng::Ins().IsNetTime() || TmMng::Ins().NetNow() < ResetTime()) return;
    Reset();
    IlMng::Ins().ResetOtherIsland();
}

void QstMng::Reset() {
    data_.QuestDic.clear();
    for (int slot = 0; slot < QstCnt; ++slot) data_.QuestDic.emplace(slot, DrawQuest(slot));
    data_.SetQstRsTime(NextReset(TmMng::Ins().NetNow()));
    Save();
}

void QstMng::AddVal(QstId id, std::int64_t addVal) {
    if (addVal < 0) return;
    for (const auto& [slot, quest] : data_.QuestDic) {
        // Progress stops once a quest is cleared or paid. Two slots of the same kind both advance.
        // The loop's entry is read-only, so the change goes through `at`.
        if (quest.QstId == id && !quest.IsComp && !quest.IsClear()) data_.QuestDic.at(slot).AddVal(addVal);
    }
    Save();
}

void QstMng::UpdateRwdVal() {
    for (const auto& [slot, quest] : data_.QuestDic) {
        if (!FollowsIncome(quest.QstRwdId)) continue;
        const QstRwdBs& reward = QstRwdDef::QstRwdBsDic().at(quest.QstRwdId);
        data_.QuestDic.at(slot).UpdateRwdVal(GetQuestRwdVal(reward, quest.QstRwdRate));
    }
}

void QstMng::CompQst(int no) {
    Qst& quest = data_.QuestDic.at(no);
    // `Comp` below marks the quest as paid, and this test then turns a second call away.
    if (quest.IsComp) return;
    if (quest.QstRwdId == QstRwdId::Energy) {
        IlMng::Ins().AddEnergy(quest.QstRwdVal, false);
    } else {
        ItemMng::Ins().AddCnt(QstRwdDef::QstRwdBsDic().at(quest.QstRwdId).RwdId, quest.QstRwdVal, true, true);
    }
    quest.Comp();
    Save();
}

std::int64_t QstMng::GetQuestVal(const QstBs& bs) {
    const int lv = IlMng::Ins().Lv();
    // The factor is drawn once per target, so both ends of a range are raised alike. With a factor
    // of 1.5, a range of 4 to 10 becomes 6 to 15.
    const float hardness = lv >= kHardLevel ? Rnd::GetVal(kHardFactor) : 1;
    float target = 1;
    switch (bs.Id) {
        case QstId::Energy: target = DrawTarget(kEnergyTarget, bs, hardness); break;
        case QstId::Coin: target = DrawTarget(kCoinTarget, bs, hardness); break;
        case QstId::Wood: target = DrawTarget(kWoodTarget, bs, hardness); break;
        case QstId::Animal:
        case QstId::TapBalloon: target = Rnd::GetVal(hardness * bs.Min, hardness * bs.Max); break;
        case QstId::LvUpTree: {
            // At level 30 this gives 4, so a `Max` of 3 becomes 4. Only the upper end grows, while
            // the lower stays at `Min`.
            const int mostForLevel = lv / kLevelsPerLevelUp + 1;
            target = Rnd::GetVal(bs.Min, hardness * std::max(bs.Max, static_cast<float>(mostForLevel)));
            break;
        }
        case QstId::GetGoods:
        case QstId::DelGoods: break;
        default: Sc::Log("未定義"); return 0;
    }
    // A target of 0 could never be cleared.
    return std::max<std::int64_t>(1, Count::Truncate(target));
}

std::int64_t QstMng::GetQuestRwdVal(const QstRwdBs& bs, std::int64_t rate) {
    switch (bs.Id) {
        // The rate plays no part here; each call draws a new amount.
        case QstRwdId::Mgm: return Count::Truncate(Rnd::GetVal(bs.Min, bs.Max));
        case QstRwdId::Energy: return RewardFor(kEnergyReward, rate, AbMng::Ins().Energy5s());
        case QstRwdId::Coin: return RewardFor(kCoinReward, rate, AbMng::Ins().Coin5s());
        case QstRwdId::Wood: return RewardFor(kWoodReward, rate, AbMng::Ins().Wood5s());
        case QstRwdId::ItemPouch:
        case QstRwdId::Pickel:
        case QstRwdId::PickelSilver:
        case QstRwdId::FeatherBrown:
        case QstRwdId::FeatherYellow:
        case QstRwdId::FeatherBlue: return 1;
        default: Sc::Log("未定義"); return 0;
    }
}

}  // namespace qm
