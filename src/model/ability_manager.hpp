#pragma once

#include <cstdint>

#include "foundation/singleton.hpp"
#include "masterdata/ids/bird_types.hpp"
#include "masterdata/records/ability.hpp"
#include "masterdata/records/item_data.hpp"

namespace qm {

/// The ability (Ab) manager: sums what stands on the island into rates, and pays by them.
class AbMng : public Singleton<AbMng> {
public:
    /// Recomputes the rates, which otherwise stay as they are.
    void Calculation();
    /// Recomputes, then pays the 5-second income.
    void Ab5Sec();
    /// Pays for `time` seconds away.
    void LeaveBonus(std::int64_t time);

    /// Gives energy to the island, and anything else to the player's stock, saved.
    static void Pay(const ItemData& line, bool showTop);
    /// Pays for a balloon over an object whose first ability is `ab`, and says what it paid.
    ItemData TapBalloon(const Ab& ab, int lv);
    [[nodiscard]] ItemData GetTapBaloonVal(std::int64_t val, ItemId ii, float upVal) const;
    /// Draws what a bird is worth, at least 1. The caller pays it.
    [[nodiscard]] std::int64_t GetTapAnimalVal(BirdTypes bt) const;

    // The 5-second amounts before the big tree and the items add to them.
    [[nodiscard]] std::int64_t Energy5s() const { return energy_.base; }
    [[nodiscard]] std::int64_t Coin5s() const { return coin_.base; }
    [[nodiscard]] std::int64_t Wood5s() const { return wood_.base; }

private:
    /// The rates of one material.
    struct Yield {
        std::int64_t plus = 0;
        std::int64_t percent = 0;
        /// Summed in percent, then turned into a fraction.
        float balloon = 0;
        // For every 5 seconds.
        std::int64_t base = 0;
        std::int64_t paid = 0;
        std::int64_t whileAway = 0;
    };

    void AddToSums(AbId id, std::int64_t value);
    void DeriveRates(Yield& yield, float itemBoost, std::int64_t awayDivisor) const;
    [[nodiscard]] std::int64_t DrawBirdBase(BirdTypes bt) const;

    Yield energy_;
    Yield coin_;
    Yield wood_;
    float bigTreePer_ = 0;
    std::int64_t leaveBonus_ = 0;
    std::int64_t animalEnergy_ = 0;
    std::int64_t animalMgm_ = 0;
};

}  // namespace qm
