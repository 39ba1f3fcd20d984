/*
 * Turns the abilities of the objects on the island's panels into rates for energy, coins and wood,
 * and pays income, time away and balloons by them. Calculation clears the sums, adds up the
 * abilities and then derives the rates, which stay in the members until it runs again. Ab5Sec
 * refreshes them before it pays; LeaveBonus, the balloons and the birds use what the last
 * Calculation left. The boosts from the bag are read afresh for a balloon, but are fixed into the
 * 5-second income when the rates are derived.
 */
#include "model/ability_manager.hpp"

#include <algorithm>

#include "foundation/convert.hpp"
#include "foundation/format.hpp"
#include "foundation/random.hpp"
#include "foundation/shortcuts.hpp"
#include "model/island_manager.hpp"
#include "model/item_manager.hpp"
#include "model/model_listener.hpp"
#include "model/object_manager.hpp"

namespace qm {

// Amounts go through single-precision floats, and the order of the operations decides their last digits.
namespace {

// Four counted boosters give 4 / 100 * 5 = 0.2, which is +20 %.
constexpr float kPercentPerBooster = 5;
/// As a fraction: +300 %.
constexpr float kFeatherBoost = 3;

// Away, the island makes this fraction of what its trees produce.
constexpr std::int64_t kAwayEnergyDivisor = 20;
constexpr std::int64_t kAwayCoinDivisor = 60;
constexpr std::int64_t kAwayWoodDivisor = 300;
constexpr std::int64_t kUnpaidSecondsAway = 300;
// The cap is on paid time, after the unpaid 300 seconds are taken off, so the bonus stops growing
// at 29,100 seconds away, with 28,800 / 5 = 5,760 payments.
constexpr std::int64_t kMostPaidSecondsAway = 8 * 3600;
constexpr std::int64_t kSecondsPerPayment = 5;
constexpr float kLeaveMessageSeconds = 5;

constexpr std::int64_t kIncomesPerBalloon = 3;
constexpr Mm<float> kBalloonSpread{0.95f, 1.05f};
constexpr Mm<float> kBirdSpread{0.9f, 1.1f};
constexpr std::int64_t kFeverBirdsPerIncome = 4;

/// 1.5 for 50.
float FactorOf(std::int64_t percent) {
    return static_cast<float>(percent) / 100 + 1;
}

// Stock above MaxCnt adds nothing to a boost.
std::int64_t CountedStock(ItemId id) {
    const Item& item = ItemMng::Ins().Get(id);
    return std::min<std::int64_t>(item.Cnt, item.MaxCnt);
}

/// What the bag adds to one material, as a fraction.
float ItemBoost(ItemId booster, ItemId feather) {
    const float boost = static_cast<float>(CountedStock(booster)) / 100 * kPercentPerBooster;
    return ItemMng::Ins().UsingItem(feather) ? boost + kFeatherBoost : boost;
}

float ItemEnergy() {
    return ItemBoost(ItemId::Bag_Saw, ItemId::Bag_FeatherBlue);
}

float ItemCoin() {
    return ItemBoost(ItemId::Bag_Scroll, ItemId::Bag_FeatherYellow);
}

float ItemWood() {
    return ItemBoost(ItemId::Bag_Crystal, ItemId::Bag_FeatherBrown);
}

/// The percentage of a level that two white birds are worth. It falls steeply as the island grows.
float TapEnergy() {
    // Level 1 gives 9.9 / 0.1 = 99, level 10 gives 9 and level 50 gives 1. From level 91 on the
    // quotient is below 0.1, and the floor holds it there; past level 100 it would be negative.
    const float tens = static_cast<float>(IlMng::Ins().Lv()) / 10;
    return std::max(0.1f, (10 - tens) / tens);
}

}  // namespace

void AbMng::Pay(const ItemData& line, bool showTop) {
    if (line.Id == ItemId::Mtl_Energy) {
        IlMng::Ins().AddEnergy(line.Cnt);
    } else {
        ItemMng::Ins().AddCnt(line.Id, line.Cnt, showTop, true);
    }
}

void AbMng::Calculation() {
    // The loop below only adds, so without this reset every run would pile the same objects onto
    // the old sums.
    energy_ = coin_ = wood_ = {};
    bigTreePer_ = 0;
    leaveBonus_ = animalEnergy_ = animalMgm_ = 0;

    const ObjMng& objects = ObjMng::Ins();
    for (const Pnl& panel : Data::Ins().PnlArray) {
        if (!panel.HasBl()) continue;
        const Obj& object = objects.Get(panel.BlId);
        for (const Ab& ab : objects.GetBs(object.BsId).Abs) AddToSums(ab.Id, ab.ValAt(object.Lv));
    }
    // This must wait until all panels are summed, because the big tree's share and the leave bonus
    // enter the rates of all three materials and may come from the last panel.
    DeriveRates(energy_, ItemEnergy(), kAwayEnergyDivisor);
    DeriveRates(coin_, ItemCoin(), kAwayCoinDivisor);
    DeriveRates(wood_, ItemWood(), kAwayWoodDivisor);
}

void AbMng::AddToSums(AbId id, std::int64_t value) {
    // clang-format off
    switch (id) {
        // The big tree's value becomes a fraction here, while the balloon sums stay in percent
        // until DeriveRates. An id without a case adds nothing.
        case AbId::BigTree:       bigTreePer_     += static_cast<float>(value) / 100; break;
        case AbId::PlusEnergy:    energy_.plus    += value; break;
        case AbId::PlusCoin:      coin_.plus      += value; break;
        case AbId::PlusWood:      wood_.plus      += value; break;
        case AbId::PerEnergy:     energy_.percent += value; break;
        case AbId::PerCoin:       coin_.percent   += value; break;
        case AbId::PerWood:       wood_.percent   += value; break;
        case AbId::LeaveBonus:    leaveBonus_     += value; break;
        case AbId::BalloonEnergy: energy_.balloon += static_cast<float>(value); break;
        case AbId::BalloonCoin:   coin_.balloon   += static_cast<float>(value); break;
        case AbId::BalloonWood:   wood_.balloon   += static_cast<float>(value); break;
        case AbId::AnimalEnergy:  animalEnergy_   += value; break;
        case AbId::AnimalMgm:     animalMgm_      += value; break;
    }
    // clang-format on
}

void AbMng::DeriveRates(Yield& yield, float itemBoost, std::int64_t awayDivisor) const {
    // With plus 100 and percent 50, base is 150. A big tree share of 0.25 and an item boost of
    // 0.25 are added together, not multiplied, so paid is 150 * 1.5 = 225.
    yield.base = Count::Scale(yield.plus, FactorOf(yield.percent));
    yield.paid = Count::Scale(yield.base, (bigTreePer_ + 1) + itemBoost);
    // Divides in place, so DeriveRates may run just once for each fresh sum.
    yield.balloon /= 100;
    // The whole-number division comes first: plus 100 with divisor 20 gives 5, and a leave bonus
    // of 50 % makes that 7. The minimum of 1 holds even for a material that nothing on the island
    // produces.
    yield.whileAway =
        std::max<std::int64_t>(1, Count::Scale(yield.plus / awayDivisor, FactorOf(leaveBonus_)));
}

void AbMng::Ab5Sec() {
    Calculation();
    if (coin_.base != 0) Pay({ItemId::Mtl_Coin, coin_.paid}, true);
    if (wood_.base != 0) Pay({ItemId::Mtl_Wood, wood_.paid}, true);
    if (energy_.base != 0) Pay({ItemId::Mtl_Energy, energy_.paid}, true);
}

void AbMng::LeaveBonus(std::int64_t time) {
    if (time < kUnpaidSecondsAway || !Data::Ins().Ttr.IsComp) return;
    // After 1,000 seconds away, 700 are paid, which makes 140 payments.
    const std::int64_t payments =
        std::min(time - kUnpaidSecondsAway, kMostPaidSecondsAway) / kSecondsPerPayment;
    // Less than one payment's time beyond the unpaid part earns nothing, and says nothing.
    if (payments == 0) return;

    std::string lines;
    for (const auto& [id, rate] :
         {ItemData{ItemId::Mtl_Energy, energy_.whileAway}, ItemData{ItemId::Mtl_Coin, coin_.whileAway},
          ItemData{ItemId::Mtl_Wood, wood_.whileAway}}) {
        // DeriveRates gives at least 1, so a rate of 0 means that Calculation has not run yet. If
        // that holds for all three, no message is shown.
        if (rate == 0) continue;
        const std::int64_t amount = Count::Multiply(payments, rate);
        Pay({id, amount}, true);
        lines += Format(" {0} {1}\n", Lm::ItemName(id), Cvt::Long2CommaStr(amount));
    }
    if (lines.empty()) return;
    ModelListener::Current().ShowLine(Format(Lm::Get(Lk::MsgLeaveBonus), lines), kLeaveMessageSeconds);
}

ItemData AbMng::TapBalloon(const Ab& ab, int lv) {
    // An ability worth 100 at this level gives 300 before the spread, so about 285 to 315.
    const std::int64_t base = Count::Scale(ab.ValAt(lv) * kIncomesPerBalloon, Rnd::GetVal(kBalloonSpread));
    ItemData line;
    switch (ab.Id) {
        case AbId::PlusEnergy:
            line = GetTapBaloonVal(base, ItemId::Mtl_Energy, energy_.balloon + ItemEnergy());
            break;
        case AbId::PlusCoin:
            line = GetTapBaloonVal(base, ItemId::Mtl_Coin, coin_.balloon + ItemCoin());
            break;
        case AbId::PlusWood:
            line = GetTapBaloonVal(base, ItemId::Mtl_Wood, wood_.balloon + ItemWood());
            break;
        default: Sc::Log("未実装"); return {};
    }
    Pay(line, false);
    return line;
}

ItemData AbMng::GetTapBaloonVal(std::int64_t val, ItemId ii, float upVal) const {
    // The boosts add up before they multiply: 300 with a big tree share of 0.25 and an upVal of
    // 0.5 gives 300 * 1.75 = 525.
    return {ii, Count::Scale(val, (bigTreePer_ + 1) + upVal)};
}

std::int64_t AbMng::GetTapAnimalVal(BirdTypes bt) const {
    const std::int64_t base = DrawBirdBase(bt);
    // A white bird's base has already been through this spread once, so its worth varies more
    // widely than that of the other birds. The minimum also lifts a base of 0 to 1.
    return std::max<std::int64_t>(1, Count::Scale(base, Rnd::GetVal(kBirdSpread)));
}

std::int64_t AbMng::DrawBirdBase(BirdTypes bt) const {
    switch (bt) {
        case BirdTypes::Energy: {
            const float shareOfLevel = (TapEnergy() / 100) * FactorOf(animalEnergy_);
            const float energy = static_cast<float>(IlMng::Ins().NeedEnergy()) * shareOfLevel;
            // The half makes one bird worth half of TapEnergy's percentage: at level 50, with
            // 10,000 energy needed and no animal bonus, that is 50 before the spread.
            return Count::Truncate(Rnd::GetVal(kBirdSpread) * energy * 0.5f);
        }
        case BirdTypes::Mgm:
            // The ribbons are added after the percentage, so animalMgm_ does not raise them.
            return Count::Scale(Rnd::GetVal(Def::BIRD_BLUE_VAL), FactorOf(animalMgm_)) +
                   CountedStock(ItemId::Bag_Ribbon);
        // Starts from base, not paid, so the big tree and the items don't count; a base of 150
        // gives 37.
        case BirdTypes::MovieEnergy: return energy_.base / kFeverBirdsPerIncome;
        case BirdTypes::MovieCoin: return coin_.base / kFeverBirdsPerIncome;
        case BirdTypes::MovieWood: return wood_.base / kFeverBirdsPerIncome;
        default: return 0;
    }
}

}  // namespace qm
