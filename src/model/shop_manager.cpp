/*
 * Prices the shop's entries, tests whether they can be bought and carries out purchases. Prices
 * grow with the purchases counted in `ShopDic`, while the selling limit looks at what the player
 * holds now, which the item, dress and object managers know. Buy ties these together: test,
 * payment, grant, then the new count.
 */
#include "model/shop_manager.hpp"

#include <algorithm>

#include "masterdata/tables/shop_table.hpp"
#include "model/dress_manager.hpp"
#include "model/item_manager.hpp"
#include "model/object_manager.hpp"

namespace qm {
namespace {

std::int64_t DearestPrice(Tab::Types type) {
    switch (type) {
        case Tab::Types::ObjLd: return ShopMng::kDearestLand;
        case Tab::Types::ObjTr: return ShopMng::kDearestTree;
        default: return Count::kMost;
    }
}

std::int64_t CountHeld(const Shop& entry) {
    switch (entry.Type) {
        case Tab::Types::Item: return ItemMng::Ins().Get(static_cast<ItemId>(entry.GetId)).Cnt;
        case Tab::Types::Dress: return DressMng::Ins().GetCnt(static_cast<DressId>(entry.GetId));
        default: return ObjMng::Ins().GetCnt(static_cast<ObjId>(entry.GetId));
    }
}

void Grant(const Shop& entry) {
    switch (entry.Type) {
        case Tab::Types::Item:
            ItemMng::Ins().AddCnt(static_cast<ItemId>(entry.GetId), entry.Cnt, true, false);
            break;
        case Tab::Types::Dress: DressMng::Ins().Increment(static_cast<DressId>(entry.GetId)); break;
        default:
            for (std::int64_t i = 0; i < entry.Cnt; ++i) ObjMng::Ins().Add(static_cast<ObjId>(entry.GetId));
    }
}

}  // namespace

ShopMng::ShopMng() {
    // Gives an entry that has no count yet a 0, since GetNeedItem looks counts up with `at`.
    for (const Shop& entry : ShopDef::ShopList()) data_.ShopDic.emplace(entry.Id, 0);
}

const Shop* ShopMng::GetShop(ShopId id) {
    const auto entry = std::ranges::find(ShopDef::ShopList(), id, &Shop::Id);
    return entry == ShopDef::ShopList().end() ? nullptr : &*entry;
}

std::vector<const Shop*> ShopMng::GetShopList(Tab::Types type) {
    std::vector<const Shop*> entries;
    for (const Shop& entry : ShopDef::ShopList()) {
        if (entry.Type == type) entries.push_back(&entry);
    }
    return entries;
}

std::vector<ItemData> ShopMng::GetNeedItem(const Shop& entry) const {
    std::vector<ItemData> price = entry.NeedItems;
    if (entry.IsFixedNeedCnt) return price;
    // With an `UpVal` of 1.5, a base price of 100 is 100 before the first purchase (1.5 to the
    // power 0) and 225 after two. The cap is applied to each line of the price separately, and a
    // fixed price returns above without it.
    const double growth = Calc::Pow(entry.UpVal, static_cast<double>(data_.ShopDic.at(entry.Id)));
    for (ItemData& line : price) {
        line.Cnt =
            std::min(Count::Truncate(static_cast<double>(line.Cnt) * growth), DearestPrice(entry.Type));
    }
    return price;
}

bool ShopMng::IsSoldOut(const Shop& entry) {
    return entry.MaxCnt != Shop::kNoLimit && CountHeld(entry) >= entry.MaxCnt;
}

bool ShopMng::CanBuy(const Shop& entry) const {
    return ItemMng::Ins().Enough(GetNeedItem(entry)) && !IsSoldOut(entry);
}

void ShopMng::Buy(const Shop& entry) {
    if (!CanBuy(entry)) return;
    // The price is worked out again here, so payment must come before the count is raised below,
    // or the player would pay the next purchase's price.
    ItemMng::Ins().MinusCnt(GetNeedItem(entry), 1, false);
    Grant(entry);
    ItemMng::Ins().Save(true);

    std::int64_t& purchases = data_.ShopDic[entry.Id];
    purchases = Count::Add(purchases, 1);
    data_.SaveShopDic();
}

}  // namespace qm
