/*
 * Supplies the ability texts in both languages as one row per AbId, from which the language
 * dictionaries take one column each.
 */
#include "masterdata/texts/text_rows.hpp"

namespace qm::texts {

// The placeholder {0} takes the ability's value and must stay in both columns. The Plus rows state
// a flat amount, the others a percentage. The percent sign is part of the text, so the value has
// to arrive in percent: 20 reads "20% up", while 0.2 would read "0.2% up". BigTree covers both the
// 5-second income and the balloons; the Per and Balloon rows cover one source and one material
// each.
Rows<AbId> Abilities() {
    // clang-format off
    return {
        {AbId::BigTree,
         "\"every 5 seconds\" and \"balloon\" value {0}% up.",
         "[5秒毎][フキダシ]の各総獲得量が+{0}%される"},
        {AbId::PlusEnergy, "Get {0} energy every 5 seconds.", "[5秒毎]にエネルギーを{0}獲得する"},
        {AbId::PlusCoin, "Get {0} coin every 5 seconds.", "[5秒毎]にコインを{0}枚獲得する"},
        {AbId::PlusWood, "Get {0} wood every 5 seconds.", "[5秒毎]に資材を{0}個獲得する"},
        {AbId::PerEnergy,
         "\"Get energy every 5 seconds\" value {0}% up.",
         "[5秒毎]の獲得エネルギーが+{0}%される"},
        {AbId::PerCoin, "\"Get coin every 5 seconds\" value {0}% up.", "[5秒毎]の獲得コインが+{0}%される"},
        {AbId::PerWood, "\"Get wood every 5 seconds\" value {0}% up.", "[5秒毎]の獲得資材が+{0}%される"},
        {AbId::LeaveBonus, "Left bonus {0}% up.", "[アプリ再開時]のボーナスが+{0}%される"},
        {AbId::BalloonEnergy,
         "\"Get energy from balloon\" value {0}% up.",
         "[フキダシ]の獲得エネルギーが+{0}%される"},
        {AbId::BalloonCoin,
         "\"Get coin from balloon\" value {0}% up.",
         "[フキダシ]の獲得コインが+{0}%される"},
        {AbId::BalloonWood, "\"Get wood from balloon\" value {0}% up.", "[フキダシ]の獲得資材が+{0}%される"},
        {AbId::AnimalEnergy,
         "\"Get energy from bird\" value {0}% up.",
         "[カモメ]の獲得エネルギーが+{0}%される"},
        {AbId::AnimalMgm,
         "\"Get crystals from bird\" value {0}% up.",
         "[カモメ]の獲得めぐみのかけらが+{0}%される"},
    };
    // clang-format on
}

}  // namespace qm::texts
