/*
 * Works out the coin, wood and energy that an island must have used from its objects' levels, its
 * shop purchases and its own level, and adds them to the all-time records. It reads all of this
 * from Data, which must be filled beforehand, and saves the records after the last addition.
 */
#include "model/save/records_migration.hpp"

#include <algorithm>

#include "masterdata/tables/island_table.hpp"
#include "masterdata/tables/object_table.hpp"
#include "model/data.hpp"
#include "model/record_manager.hpp"
#include "model/shop_manager.hpp"

namespace qm {
namespace {

constexpr float kPriceGrowth = 1.1f;

void Record(RcdId id, std::int64_t amount) {
    RcdMng::Ins().AddVal(id, amount, false);
}

void RecordLevelUps(const Obj& object) {
    // The entry at lv is the cost of leaving that level, so the one for the object's present level
    // is not counted.
    for (int lv = ObjDef::FIRST_LV; lv < object.Lv; ++lv) {
        for (const ItemData& line : ObjDef::Get(object.BsId).LvUpItems.at(lv)) {
            if (line.Id == ItemId::Mtl_Coin) Record(RcdId::AllCoin, line.Cnt);
            if (line.Id == ItemId::Mtl_Wood) Record(RcdId::AllWood, line.Cnt);
        }
    }
}

std::int64_t LargestStep(Tab::Types type) {
    if (type == Tab::Types::ObjLd) return ShopMng::kDearestLand;
    // A limit of 0 ends the estimate at the first price.
    return type == Tab::Types::ObjTr ? ShopMng::kDearestTree : 0;
}

/// An estimate of what the purchases at a growing price have cost together.
std::int64_t EstimateSpending(std::int64_t firstPrice, std::int64_t purchases, std::int64_t largestStep) {
    // With a first price of 100, 5 purchases and a largest step of 200, the first step is 110 and
    // makes 210; the next would be 231, so it is held at 200 and the 4 left add 800, 1010 in all.
    std::int64_t spent = firstPrice;
    for (; purchases > 0; --purchases) {
        const std::int64_t step = std::min(largestStep, Count::Scale(spent, kPriceGrowth));
        // From here on every step is the same, however many there are.
        if (step == largestStep || step == 0) return Count::Add(spent, Count::Multiply(step, purchases));
        spent += step;
    }
    return spent;
}

void RecordPurchases(const Shop& entry, std::int64_t purchases) {
    for (const ItemData& line : entry.NeedItems) {
        if (line.Id != ItemId::Mtl_Coin) continue;
        Record(RcdId::AllCoin, entry.IsFixedNeedCnt
                                   ? Count::Multiply(line.Cnt, purchases)
                                   : EstimateSpending(line.Cnt, purchases, LargestStep(entry.Type)));
    }
}

}  // namespace

void MigrateRecords() {
    Data& data = Data::Ins();
    for (const auto& [id, object] : data.ObjDic) RecordLevelUps(object);
    for (const auto& [id, purchases] : data.ShopDic) {
        const Shop* entry = ShopMng::GetShop(id);
        // A purchase whose id has no shop entry is passed over.
        if (entry && entry->Type != Tab::Types::Item) RecordPurchases(*entry, purchases);
    }
    // An island at level 3 adds the entries 0, 1 and 2.
    for (int lv = 0; lv < data.Il.Lv; ++lv) Record(RcdId::AllEnergy, IlDef::NeedEnergy().at(lv));
    data.SaveRcdDic();
}

}  // namespace qm
