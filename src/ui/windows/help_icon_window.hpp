#pragma once

#include "foundation/singleton.hpp"
#include "ui/window.hpp"

namespace qm {

/// Explains the HUD's icons (Ic).
class HelpIcWin final : public Singleton<HelpIcWin>, public Window {
public:
    HelpIcWin() : Window{{.name = "HelpIcWin"}} {}
};

}  // namespace qm
