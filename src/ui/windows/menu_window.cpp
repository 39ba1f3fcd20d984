/*
 * Wires the menu's buttons to the windows they open, and shows the weather, two versions and the
 * backup code. The constructor does the wiring once, Localize renews the labels, and
 * AfterOpenWindow refreshes what may have changed since the last opening. Both of the latter call
 * ShowWeather, so the weather line follows the language as well as the weather. Storing a backup
 * runs from a yes/no question through the wait window to a message.
 */
#include "ui/windows/menu_window.hpp"

#include <array>

#include "foundation/device.hpp"
#include "foundation/format.hpp"
#include "foundation/resources.hpp"
#include "foundation/run_flags.hpp"
#include "foundation/ui_lookup.hpp"
#include "masterdata/def.hpp"
#include "masterdata/language_manager.hpp"
#include "model/island_manager.hpp"
#include "model/leave_bonus_manager.hpp"
#include "scene/weather.hpp"
#include "services/communication_manager.hpp"
#include "ui/controls.hpp"
#include "ui/window_manager.hpp"
#include "ui/windows/achievement_window.hpp"
#include "ui/windows/introduction_window.hpp"
#include "ui/windows/other_islands_window.hpp"
#include "ui/windows/record_window.hpp"
#include "ui/windows/settings_window.hpp"
#include "ui/windows/wait_window.hpp"

namespace qm {
namespace {

/// By `Wt::Types`.
constexpr std::array kWeatherPictures{"Weather/Rain", "Weather/Snow", "Weather/Sunny"};

void CloseWaitWin() {
    WaitWin::Ins().Close();
}

void StoreBackup() {
    WaitWin::Ins().OpenConnecting();
    // So that the restored game pays for the time since the backup, and for no more.
    LbMng::Ins().StampQuitTime();

    const auto confirm = [](const std::string& /*reply*/) {
        CloseWaitWin();
        WinMng::Ins().OpenMsgOkWin(Lm::Get(Lk::MsgBackupSetOk));
    };
    // The wait window opened above covers the request, so each of the three callbacks has to close
    // it, or it would stay up. Only the first goes on to a message.
    CmnMng::Ins().SetBackUp(true, confirm, CloseWaitWin, CloseWaitWin);
}

}  // namespace

MenuWin::MenuWin() : Window{{.name = "MenuWin"}} {
    const Node page = Bg.Find("Page");
    OnTap(page, "OtherBtn", [] { OtherWin::Ins().Open(); });
    OnTap(page, "RcdBtn", [] { RcdWin::Ins().Open(); });
    OnTap(page, "AcvBtn", [] { AcvWin::Ins().Open(); });
    OnTap(page, "StBtn", [] { StWin::Ins().Open(); });
    OnTap(page, "IntroBtn", [] { IntroWin::Ins().Open(); });
    OnTap(page, "SetBackUpBtn",
          [] { WinMng::Ins().OpenMsgYnWin(Lm::Get(Lk::MsgBackupSet), "", true, StoreBackup); });
    OnTap(page, "QuitBtn", [] { WinMng::Ins().OpenQuitWin(); });
    // Written only here, so the field keeps the code that was read at construction.
    Ugui::GetIf(Bg, "BackupIf")->SetValue(IlMng::Ins().BackUpId());
}

void MenuWin::Localize() {
    SetLabels(Bg, {{"Ttl", Lk::Menu},
                   {"Page/OtherBtn/Text", Lk::Other},
                   {"Page/RcdBtn/Text", Lk::Rcd},
                   {"Page/AcvBtn/Text", Lk::Acv},
                   {"Page/StBtn/Text", Lk::St},
                   {"Page/IntroBtn/Text", Lk::Intro},
                   {"Page/SetBackUpBtn/Text", Lk::BackupSet},
                   {"Page/QuitBtn/Text", Lk::Quit},
                   {"BackupText", Lk::BackupCode},
                   {"NewestVerText", Lk::NewestVer},
                   {"AppVerText", Lk::AppVer}});
    // The weather's names are in the language of the moment it was chosen.
    Wt::Ins().UpdateWeather();
    Wt::Ins().UpdateLight();
    // Drawn after the weather's update, or the line would keep the names in the previous language.
    ShowWeather();
}

void MenuWin::AfterOpenWindow() {
    ShowWeather();
    Ugui::SetTxt(Bg, "NewestVer/Text", Tmp::Ins().NewestVer);
    Ugui::SetTxt(Bg, "AppVer/Text", Ut::Ver());
    // Checked at each opening, since the island may reach the level between two of them. Until
    // then the button is hidden, not just disabled.
    Ugui::SetActive(Bg, "Page/OtherBtn", IlMng::Ins().OverLv(Def::OTHER_IL_LV));
}

void MenuWin::ShowWeather() const {
    const Wt& weather = Wt::Ins();
    // The type's number is the index, so the pictures must keep the order of the enum. A number
    // past the last picture makes at() throw.
    Ugui::SetImg(Bg, "Wt/Img", Rs::LdImg(kWeatherPictures.at(static_cast<std::size_t>(weather.Type()))));
    Ugui::SetTxt(Bg, "Wt/Text",
                 Format(Lm::Get(Lk::MsgWt), weather.DowString(), weather.WtString(), weather.TzString()));
}

}  // namespace qm
