#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/component.hpp"
#include "foundation/singleton.hpp"
#include "ui/window.hpp"
#include "ui/windows/bag_item.hpp"
#include "ui/windows/wares.hpp"

namespace qm {

class Slider;

/// The detail dialog, which the shop and the bag open over themselves for one thing to buy, recycle or use.
class SubWin final : public Singleton<SubWin>, public Window {
public:
    /// The action on offer; `Del` is recycling.
    enum class Types { None, Del, Buy, Item };

    SubWin();
    void Localize() override;

    void Open(const Shop& entry);
    /// For objects. Goods can be recycled; trees and lands only looked at.
    void Open(const BagItem& entry);
    void Open(const Item& item);
    /// `extra` is a further line below the count.
    void Open(Types type, const Ware& ware, const std::optional<std::string>& extra = {});

private:
    void AfterCloseWindow() override;

    void Buy();
    void Use();

    [[nodiscard]] int RecycleCount() const;
    [[nodiscard]] std::int64_t RecycleCrystals() const;
    void ShowRecycleCount();
    void AskToRecycle();
    void Recycle();

    Types type_ = Types::None;
    Ref<Slider> delSld_;
    BagItem bagItem_;
    const Item* slctItem_ = nullptr;
};

}  // namespace qm
