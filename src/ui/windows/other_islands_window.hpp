#pragma once

#include "foundation/singleton.hpp"
#include "ui/window.hpp"

namespace qm {

/// Other players' islands.
class OtherWin final : public Singleton<OtherWin>, public Window {
public:
    OtherWin() : Window{{.name = "OtherWin"}} {}
    void SwWindow(bool isOpen) { SwitchWindow(isOpen); }
    void SwObjWt(bool /*isShown*/) {}
};

}  // namespace qm
