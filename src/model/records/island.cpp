/*
 * Creates the island's codes and turns gathered energy into levels.
 */
#include "model/records/island.hpp"

#include "foundation/random.hpp"
#include "masterdata/tables/island_table.hpp"

namespace qm {
namespace {

constexpr int kPlayerNumberLength = 15;
constexpr int kBackupCodeDigits = 10;

}  // namespace

Il::Il()
    : GameId{Rnd::GetStringAlphanumeric(kPlayerNumberLength)},
      BackUpId{Rnd::GetStringAlphabetic(1) + Rnd::GetStringNumber(kBackupCodeDigits)} {}

float Il::EnergyVal() const {
    return IsMaxLv() ? 1 : static_cast<float>(Energy) / static_cast<float>(IlDef::NeedEnergy().at(Lv));
}

bool Il::AddEnergy(std::int64_t amount) {
    if (IsMaxLv()) return false;
    const auto& need = IlDef::NeedEnergy();
    // One amount can raise several levels, with the rest carried over: needs of 100 and 200 turn
    // 350 energy at level 1 into level 3 with 50 left.
    const int levelBefore = Lv;
    Energy = Count::Add(Energy, amount);
    while (!IsMaxLv() && Energy >= need.at(Lv)) Energy -= need.at(Lv++);
    return Lv > levelBefore;
}

}  // namespace qm
