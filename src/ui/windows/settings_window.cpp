/*
 * Binds the window's sliders and toggles to StMng, with each change set and saved at once through
 * Apply. The constructor shows most of the stored values and wires the handlers. What depends on
 * the moment of opening is left to AfterOpenWindow: the help toggle, and the Es controls, which
 * can be used only while it rains.
 */
#include "ui/windows/settings_window.hpp"

#include "foundation/ui_lookup.hpp"
#include "model/settings_manager.hpp"
#include "scene/weather.hpp"
#include "ui/controls.hpp"
#include "ui/hud/main_hud.hpp"
#include "ui/window_manager.hpp"

namespace qm {
namespace {

/// Each change is saved in its own frame, so that a game killed with the window open keeps it.
void Apply(const auto& change) {
    change(StMng::Ins());
    StMng::Ins().Save();
}

// One function serves all three volumes. The setter comes as a pointer to a member of StMng, so
// with SetBgm a slider step of 1.0 ends in settings.SetBgm(1).
void SetSound(const Node& row, int volume, void (StMng::*setVolume)(int)) {
    const Ref<Slider> slider = Ugui::GetSld(row, "Sld");
    WireSteppers(row);
    // Set before it is wired: the stored step needs no saving.
    slider->SetRange(0, St::kFullVolume);
    slider->SetValue(static_cast<float>(volume));
    Ugui::SetSlrOnVal(slider, [setVolume](float step) {
        Apply([&](StMng& settings) { (settings.*setVolume)(static_cast<int>(step)); });
    });
}

void SetLanguage(const Ref<Toggle>& toggle, LngTypes language) {
    // Set before it is wired: its handler localizes every window, and this one is still being made.
    toggle->SetOn(StMng::Ins().Lng() == language);
    Ugui::SetTglOnVal(toggle, [language](bool isOn) {
        // Only the toggle being turned on acts. One going off would otherwise store the language
        // that was just left.
        if (!isOn) return;
        Apply([&](StMng& settings) { settings.SetLng(language); });
        // Follows the change of setting, so that the labels are looked up in the new language.
        WinMng::Ins().Localize();
    });
}

}  // namespace

StWin::StWin() : Window{{.name = "StWin"}} {
    const StMng& settings = StMng::Ins();
    SetSound(Bg.Find("Au/Bgm"), settings.Bgm(), &StMng::SetBgm);
    SetSound(Bg.Find("Au/Se"), settings.Se(), &StMng::SetSe);
    SetSound(Bg.Find("Au/Es"), settings.Es(), &StMng::SetEs);

    Ugui::SetTglOnVal(Bg, "Tgl/HelpIc/Toggle",
                      [](bool isOn) { Apply([&](StMng& settings) { settings.SetIsOnHelpIc(isOn); }); });
    Ugui::GetTgl(Bg, "Tgl/Fast/Toggle")->SetOn(settings.IsOnFast());
    Ugui::SetTglOnVal(Bg, "Tgl/Fast/Toggle",
                      [](bool isOn) { Apply([&](StMng& settings) { settings.SetIsOnFast(isOn); }); });

    // A stored LngTypes::None matches neither language, and both toggles are then set off.
    SetLanguage(Ugui::GetTgl(Bg, "Lng/EnTgl"), LngTypes::En);
    SetLanguage(Ugui::GetTgl(Bg, "Lng/JpTgl"), LngTypes::Jp);
}

void StWin::Localize() {
    SetLabels(Bg, {{"Ttl", Lk::St},
                   {"Au/Bgm/Name/Text", Lk::StwBgm},
                   {"Au/Se/Name/Text", Lk::StwSe},
                   {"Au/Es/Name/Text", Lk::StwEs},
                   {"Tgl/HelpIc/Toggle/Label", Lk::StwHelpIc},
                   {"Tgl/Fast/Toggle/Label", Lk::StwFast},
                   {"Lng/EnTgl/Label", Lk::En},
                   {"Lng/JpTgl/Label", Lk::Jp}});
}

void StWin::AfterOpenWindow() {
    const bool isRaining = Wt::Ins().Type() == Wt::Types::Rain;
    // The slider and its two buttons change the same volume, so they are enabled or disabled
    // together.
    for (const auto* control : {"Au/Es/Sld", "Au/Es/MinusBtn", "Au/Es/PlusBtn"})
        Ugui::SetIntrct(Bg, control, isRaining);
    // Read at each opening, unlike the Fast toggle, which is set once in the constructor.
    Ugui::GetTgl(Bg, "Tgl/HelpIc/Toggle")->SetOn(StMng::Ins().IsOnHelpIc());
}

void StWin::AfterCloseWindow() {
    StMng::Ins().Save();
    Top::Ins().UpdateBtn(false, true);
}

}  // namespace qm
