#include "ui/window.hpp"

#include "foundation/run_flags.hpp"
#include "foundation/scene_roots.hpp"
#include "foundation/ui_lookup.hpp"
#include "scene/sound.hpp"

namespace qm {

Window::Window(const WindowSetup& setup)
    : Win{Tf::Ins().Canvas().Find("Window").Find(setup.name)},
      Bg{Win.Find("Bg")},
      CloseBtn{setup.closeBtn.empty() ? Node{} : Win.Find(setup.closeBtn)},
      holdsCamera_{setup.holdsCamera} {
    if (setup.closeBtn.empty()) return;
    Ugui::SetBtnOnClk(CloseBtn, [this] {
        Au::Ins().PlaySeBackBtn();
        Close();
    });
}

void Window::Open() {
    SwitchWindow(true);
    if (holdsCamera_) Tmp::Ins().IsOpenWin = true;
    AfterOpenWindow();
}

void Window::Close() {
    if (holdsCamera_) Tmp::Ins().IsOpenWin = false;
    AfterCloseWindow();
    SwitchWindow(false);
}

}  // namespace qm
