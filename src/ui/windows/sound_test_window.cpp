/*
 * Gives each weekday a button that hands its day to Wt. The constructor and Localize both walk
 * kDayButtons, so one row of that table is enough to wire and label a button, provided that its
 * path exists in the window.
 */
#include "ui/windows/sound_test_window.hpp"

#include <array>

#include "scene/weather.hpp"
#include "ui/controls.hpp"

namespace qm {
namespace {

struct DayButton {
    std::string_view path;
    Lk label;
    DayOfWeek day;
};

// clang-format off
constexpr std::array<DayButton, 7> kDayButtons{{
    {"Page/MonBtn", Lk::DowMon, DayOfWeek::Monday},
    {"Page/TueBtn", Lk::DowTue, DayOfWeek::Tuesday},
    {"Page/WedBtn", Lk::DowWed, DayOfWeek::Wednesday},
    {"Page/ThuBtn", Lk::DowThu, DayOfWeek::Thursday},
    {"Page/FriBtn", Lk::DowFri, DayOfWeek::Friday},
    {"Page/SatBtn", Lk::DowSat, DayOfWeek::Saturday},
    {"Page/SunBtn", Lk::DowSun, DayOfWeek::Sunday},
}};
// clang-format on

}  // namespace

SoundTestWin::SoundTestWin() : Window{{.name = "SoundTestWin", .holdsCamera = false}} {
    for (const DayButton& button : kDayButtons) {
        // Copies the day alone, so the handler keeps no reference to the loop's variable.
        OnTap(Bg, button.path, [day = button.day] { Wt::Ins().SetDayOfWeek(day); });
    }
}

void SoundTestWin::Localize() {
    SetLabels(Bg, {{"Ttl", Lk::SoundTest}});
    for (const DayButton& button : kDayButtons) SetLabels(Bg.Find(button.path), {{"Text", button.label}});
}

}  // namespace qm
