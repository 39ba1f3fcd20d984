/*
 * Sets up a window whose text flashes from construction on; the two opening shortcuts set the text
 * first, so the window does not come up with the message of an earlier use.
 */
#include "ui/windows/wait_window.hpp"

#include "foundation/colors.hpp"
#include "foundation/tween_shortcuts.hpp"
#include "foundation/ui_lookup.hpp"

namespace qm {
namespace {

constexpr float kFlashSeconds = 0.7f;

}  // namespace

WaitWin::WaitWin() : Window{{.name = "WaitWin", .closeBtn = "", .holdsCamera = false}} {
    Tw::FlashGraphicColor(*Ugui::GetTxt(Bg, "Text"), Clr::White2, kFlashSeconds);
}

void WaitWin::SetMsg(std::string_view text) {
    Ugui::SetTxt(Bg, "Text", text);
}

void WaitWin::OpenConnecting() {
    SetMsgConnecting();
    Open();
}

void WaitWin::OpenWaiting() {
    SetMsgWaiting();
    Open();
}

}  // namespace qm
