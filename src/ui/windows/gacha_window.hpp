#pragma once

#include "foundation/singleton.hpp"
#include "ui/window.hpp"

namespace qm {

/// Digging for goods.
class GachaWin final : public Singleton<GachaWin>, public Window {
public:
    GachaWin() : Window{{.name = "GachaWin"}} {}
    void OpenInfo(int /*objId*/) { Open(); }
};

}  // namespace qm
