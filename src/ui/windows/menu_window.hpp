#pragma once

#include "foundation/singleton.hpp"
#include "ui/window.hpp"

namespace qm {

/// The menu.
class MenuWin final : public Singleton<MenuWin>, public Window {
public:
    MenuWin() : Window{{.name = "MenuWin"}} {}
};

}  // namespace qm
