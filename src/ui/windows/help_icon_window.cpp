/*
 * Lists the icons five to a page beside their descriptions, with a toggle that writes its setting
 * and saves it at once. The HUD is refreshed when the window closes, not when the toggle flips.
 */
#include "ui/windows/help_icon_window.hpp"

#include "foundation/resources.hpp"
#include "foundation/ui_lookup.hpp"
#include "masterdata/language_manager.hpp"
#include "model/settings_manager.hpp"
#include "ui/controls.hpp"
#include "ui/hud/main_hud.hpp"

namespace qm {
namespace {

constexpr int kRowsPerPage = 5;

}  // namespace

HelpIcWin::HelpIcWin() : WindowSwitchPage{{.name = "HelpIcWin"}, kRowsPerPage} {
    Ugui::SetTglOnVal(Bg, "WinSt/Toggle", [](bool isOn) {
        StMng::Ins().SetIsOnHelpIc(isOn);
        StMng::Ins().Save();
    });
}

void HelpIcWin::Localize() {
    SetLabels(Bg, {{"Ttl", Lk::HelpIc}, {"WinSt/Label", Lk::StwHelpIc}});
}

void HelpIcWin::AfterOpenWindow() {
    // Read from the settings at each opening, so the toggle matches the stored value.
    Ugui::GetTgl(Bg, "WinSt/Toggle")->SetOn(StMng::Ins().IsOnHelpIc());
    SetViewList(EnumValues<HelpIconId>());
    // Needs the list set just before it.
    ResetPage();
}

void HelpIcWin::AfterCloseWindow() {
    Top::Ins().UpdateBtn(false, true);
}

void HelpIcWin::UpdatePageCont(const Node& row, const HelpIconId& id) {
    Ugui::SetImg(row, "Img", Rs::LdIcImg(id));
    Ugui::SetTxt(row, "Desc", Lm::HelpIconLcDesc(id));
}

}  // namespace qm
