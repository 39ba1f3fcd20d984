#pragma once

#include "foundation/singleton.hpp"
#include "ui/window.hpp"

namespace qm {

/// What the player holds and has not placed.
class BagWin final : public Singleton<BagWin>, public Window {
public:
    BagWin() : Window{{.name = "BagWin"}} {}
};

}  // namespace qm
