#pragma once

#include "foundation/singleton.hpp"
#include "ui/window.hpp"

namespace qm {

/// The settings (St).
class StWin final : public Singleton<StWin>, public Window {
public:
    StWin() : Window{{.name = "StWin"}} {}
};

}  // namespace qm
