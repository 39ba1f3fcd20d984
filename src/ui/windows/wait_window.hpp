#pragma once

#include <string_view>

#include "foundation/singleton.hpp"
#include "ui/window.hpp"

namespace qm {

/// Holds the player off while something takes time. Whoever opens it closes it.
class WaitWin final : public Singleton<WaitWin>, public Window {
public:
    WaitWin();

    void SetMsg(std::string_view text);
    void SetMsgConnecting() { SetMsg("CONNECTING..."); }
    void SetMsgWaiting() { SetMsg("WAITING..."); }

    /// These set the text and open the window.
    void OpenConnecting();
    void OpenWaiting();
};

}  // namespace qm
