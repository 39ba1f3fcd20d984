/*
 * Refreshes the texts of the listed windows and both HUDs in one call, by expanding a list of
 * types into one `Localize` call on each singleton.
 */
#include "ui/hud/main_hud.hpp"
#include "ui/hud/visiting_hud.hpp"
#include "ui/window_manager.hpp"
#include "ui/windows/achievement_window.hpp"
#include "ui/windows/bag_window.hpp"
#include "ui/windows/book_window.hpp"
#include "ui/windows/detail_window.hpp"
#include "ui/windows/gacha_window.hpp"
#include "ui/windows/help_icon_window.hpp"
#include "ui/windows/info_window.hpp"
#include "ui/windows/introduction_window.hpp"
#include "ui/windows/layout_window.hpp"
#include "ui/windows/menu_window.hpp"
#include "ui/windows/other_islands_window.hpp"
#include "ui/windows/quest_window.hpp"
#include "ui/windows/record_window.hpp"
#include "ui/windows/settings_window.hpp"
#include "ui/windows/shop_window.hpp"
#include "ui/windows/sound_test_window.hpp"
#include "ui/windows/title_window.hpp"
#include "ui/windows/tutorial_window.hpp"
#include "ui/windows/wait_window.hpp"

namespace qm {
namespace {

// The comma fold runs from left to right. Each type needs a static `Ins()` and an accessible
// `Localize()`, or the call does not compile.
template <class... Parts>
void LocalizeEach() {
    (Parts::Ins().Localize(), ...);
}

}  // namespace

// The list is written out by hand, so a new window with translated texts takes part only once it
// is named here.
void WinMng::Localize() {
    LocalizeEach<AcvWin, BagWin, BookWin, GachaWin, HelpIcWin, InfoWin, IntroWin, LayoutWin, MenuWin,
                 OtherWin, QstWin, RcdWin, ShopWin, SoundTestWin, StWin, SubWin, TtlWin, TutorialWin, WaitWin,
                 Top, OtherTop>();
}

}  // namespace qm
