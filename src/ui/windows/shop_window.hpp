#pragma once

#include "foundation/singleton.hpp"
#include "ui/window.hpp"

namespace qm {

/// The shop.
class ShopWin final : public Singleton<ShopWin>, public Window {
public:
    ShopWin() : Window{{.name = "ShopWin"}} {}
};

}  // namespace qm
