#pragma once

#include <cstdint>
#include <vector>

#include "foundation/singleton.hpp"
#include "masterdata/records/shop.hpp"
#include "model/data.hpp"

namespace qm {

/// The shop's rules: what an entry costs now, whether it can be bought, and the purchase.
class ShopMng : public Singleton<ShopMng> {
public:
    static constexpr std::int64_t kDearestLand = 1'000'000;
    static constexpr std::int64_t kDearestTree = 10'000'000;

    ShopMng();

    /// Null for an id that is not on sale.
    [[nodiscard]] static const Shop* GetShop(ShopId id);
    [[nodiscard]] static std::vector<const Shop*> GetShopList(Tab::Types type);

    /// Lands and trees cost more with every purchase, up to a cap.
    [[nodiscard]] std::vector<ItemData> GetNeedItem(const Shop& entry) const;
    /// The player holds as many as the shop will sell.
    [[nodiscard]] static bool IsSoldOut(const Shop& entry);
    /// By the price and the limit on holdings; the island's level is the window's to check.
    [[nodiscard]] bool CanBuy(const Shop& entry) const;
    void Buy(const Shop& entry);

private:
    Data& data_ = Data::Ins();
};

}  // namespace qm
