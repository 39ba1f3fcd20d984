/*
 * Binds a window to its nodes below "Window" on the canvas, and takes or gives back the camera
 * around the hooks.
 */
#include "ui/window.hpp"

#include "foundation/scene_roots.hpp"
#include "foundation/ui_lookup.hpp"
#include "scene/sound.hpp"
#include "ui/window_manager.hpp"

namespace qm {

Window::Window(const WindowSetup& setup)
    : Win{Tf::Ins().Canvas().Find("Window").Find(setup.name)},
      Bg{Win.Find("Bg")},
      CloseBtn{setup.closeBtn.empty() ? Node{} : Win.Find(setup.closeBtn)},
      holdsCamera_{setup.holdsCamera} {
    if (setup.closeBtn.empty()) return;
    // Only the button brings the back sound; `Close` itself plays none when code calls it.
    Ugui::SetBtnOnClk(CloseBtn, [this] {
        Au::Ins().PlaySeBackBtn();
        Close();
    });
}

void Window::Open() {
    SwitchWindow(true);
    if (holdsCamera_) WinMng::Ins().HoldCamera(this, true);
    AfterOpenWindow();
}

void Window::Close() {
    if (holdsCamera_) WinMng::Ins().HoldCamera(this, false);
    AfterCloseWindow();
    SwitchWindow(false);
}

}  // namespace qm
