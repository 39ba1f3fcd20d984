/*
 * Opens a fixed address in the browser when the page's button is tapped, and fills in the title
 * and the button's two texts.
 */
#include "ui/windows/introduction_window.hpp"

#include "foundation/device.hpp"
#include "masterdata/def.hpp"
#include "ui/controls.hpp"

namespace qm {

IntroWin::IntroWin() : Window{{.name = "IntroWin"}} {
    OnTap(Bg, "Page/PellwickBtn", [] { Ut::OpenBrowser(std::string{Def::URL_PELLWICK}); });
}

void IntroWin::Localize() {
    SetLabels(Bg, {{"Ttl", Lk::Intro},
                   {"Page/PellwickBtn/TextGr/Ttl", Lk::OawPellwickTtl},
                   {"Page/PellwickBtn/TextGr/Desc", Lk::OawPellwickDesc}});
}

}  // namespace qm
