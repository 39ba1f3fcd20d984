#pragma once

#include "foundation/singleton.hpp"
#include "ui/window.hpp"

namespace qm {

/// The player's records (Rcd).
class RcdWin final : public Singleton<RcdWin>, public Window {
public:
    RcdWin() : Window{{.name = "RcdWin"}} {}
};

}  // namespace qm
