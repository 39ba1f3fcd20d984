/*
 * Wires the main and camera buttons of the HUD, folds their lists and decides which buttons are on
 * offer. Most handlers fetch a window's singleton on the tap and open it, and two of them go on to
 * a tutorial step. Both lists fold through the same cross-fade. The camera and balloon switches
 * keep their state in flags of `Top`, which are flipped before the scene is told.
 */
#include "foundation/resources.hpp"
#include "foundation/routine_runner.hpp"
#include "foundation/tween_shortcuts.hpp"
#include "foundation/ui_lookup.hpp"
#include "masterdata/def.hpp"
#include "masterdata/language_manager.hpp"
#include "model/island_manager.hpp"
#include "model/settings_manager.hpp"
#include "scene/island_view.hpp"
#include "ui/controls.hpp"
#include "ui/hud/main_hud.hpp"
#include "ui/hud/rotate_button.hpp"
#include "ui/screenshot.hpp"
#include "ui/windows/bag_window.hpp"
#include "ui/windows/book_window.hpp"
#include "ui/windows/gacha_window.hpp"
#include "ui/windows/help_icon_window.hpp"
#include "ui/windows/layout_window.hpp"
#include "ui/windows/menu_window.hpp"
#include "ui/windows/quest_window.hpp"
#include "ui/windows/shop_window.hpp"
#include "ui/windows/tutorial_window.hpp"

namespace qm {
namespace {

constexpr float kOpacity = 0.7f;
constexpr float kFadeInSeconds = 3;
constexpr float kFoldSeconds = 0.3f;
/// The camera is on its way for this long.
constexpr float kViewSwitchSeconds = 1;

/// Cross-fades from one form of a list to the other.
void OnClkViewBtn(const Node& coming, const Node& leaving) {
    // Both alphas are set outright, so the fade starts from the same values whatever an earlier
    // one left behind.
    Ugui::Gc<CanvasGroup>(leaving)->alpha = kOpacity;
    Ugui::Gc<CanvasGroup>(coming)->alpha = 0;
    Tw::CgAlfa(leaving, 0, kFoldSeconds);
    // Runs once the first fade is over, so `coming` becomes active only when `leaving` has faded
    // out; folding takes 0.3 + 0.3 = 0.6 seconds. The nodes are captured by value because the
    // action outlives this call.
    const Action swap = [leaving, coming] {
        coming.SetActive(true);
        leaving.SetActive(false);
        Tw::CgAlfa(coming, kOpacity, kFoldSeconds);
    };
    Ic::Ins().Do(swap, kFoldSeconds);
}

/// A list has two forms: "Open", and "Close", which is one button that unfolds it.
void WireFolding(const Node& list) {
    const Node unfolded = list.Find("Open");
    const Node folded = list.Find("Close");
    // Each button lies inside the form it dismisses, hence the swapped arguments: the first is the
    // form that appears.
    OnTap(unfolded, "CloseBtn", [=] { OnClkViewBtn(folded, unfolded); });
    OnTap(folded, "OpenBtn", [=] { OnClkViewBtn(unfolded, folded); });
}

// An instance of this template can be passed directly as an `Action`, so a button that just opens
// a window needs no lambda. `Ins()` is called on the tap, not at wiring.
template <class SomeWindow>
void OpenWindow() {
    SomeWindow::Ins().Open();
}

}  // namespace

void Top::OpenFade() {
    // Ends at 0.7 rather than 1, so the HUD stays slightly see-through.
    Tw::CgAlfa(top_, kOpacity, kFadeInSeconds);
}

void Top::UpdateBtn(bool isTtr, bool showGacha) {
    const Tutorial& tutorial = Data::Ins().Ttr;
    // The layout button is never hidden here, only made unclickable: it works during step
    // `Ttr_0_0` and again once the tutorial is complete.
    Ugui::SetIntrct(mainButtons_, "LayoutBtn", tutorial.IsComp || tutorial.Id == TtrId::Ttr_0_0);
    for (const auto* button : {"BagBtn", "ShopBtn", "MenuBtn", "BookBtn", "CloseBtn"}) {
        Ugui::SetActive(mainButtons_, button, !isTtr);
    }
    Ugui::SetActive(mainButtons_, "GachaBtn", showGacha);
    // The level is checked at this moment only, so reaching the required one takes effect with the
    // next `UpdateBtn`.
    Ugui::SetActive(mainButtons_, "QuestBtn", !isTtr && IlMng::Ins().OverLv(Def::FUNK_QST_NEED_LV));

    // Follows the stored tutorial state instead of `isTtr`, so the camera list stays hidden until
    // completion whatever the caller passes.
    cmrList_.SetActive(tutorial.IsComp);
    Ugui::SetActive(cameraButtons_, "HatenaBtn", StMng::Ins().IsOnHelpIc());
}

// The level texts are built from translated patterns, so they are redrawn along with the labels; a
// gain of 0 does this without a "+" label.
void Top::Localize() {
    // clang-format off
    SetLabels(mainButtons_, {
        {"LayoutBtn/Text", Lk::Layout},
        {"BagBtn/Text",    Lk::Bag},
        {"ShopBtn/Text",   Lk::Shop},
        {"QuestBtn/Text",  Lk::Quest},
        {"BookBtn/Text",   Lk::Book},
        {"MenuBtn/Text",   Lk::Menu},
        {"GachaBtn/Text",  Lk::Gacha},
    });
    // clang-format on
    UpdateIlInfo(0, false);
}

void Top::WireMainButtons() {
    // `UpdateBtn` enables this button during `Ttr_0_0`, so the tap also calls up `Ttr_0_1`, after
    // the window has been opened.
    OnTap(mainButtons_, "LayoutBtn", [] {
        OpenWindow<LayoutWin>();
        TutorialWin::Ing().Show(TtrId::Ttr_0_1);
    });
    OnTap(mainButtons_, "GachaBtn", [] {
        OpenWindow<GachaWin>();
        TutorialWin::Ing().Show(TtrId::Ttr_2_1);
    });
    OnTap(mainButtons_, "BagBtn", OpenWindow<BagWin>);
    OnTap(mainButtons_, "ShopBtn", OpenWindow<ShopWin>);
    OnTap(mainButtons_, "QuestBtn", OpenWindow<QstWin>);
    OnTap(mainButtons_, "MenuBtn", OpenWindow<MenuWin>);
    OnTap(mainButtons_, "BookBtn", OpenWindow<BookWin>);
    WireFolding(btnList_);
}

void Top::WireCameraButtons() {
    // Wired without `OnTap` because `Tweet::Do` plays the shutter sound, and the button sound
    // would be added to it.
    Ugui::SetBtnOnClk(cameraButtons_, "CmrBtn", [] { Tweet::Ins().Do(false, Lm::Get(Lk::TwMainMsg)); });
    WireRotateButton(cameraButtons_.Find("RotationBtn"), [] { Vm::Ins().SetBalloonRotate(); });
    OnTap(cameraButtons_, "SwViewBtn", [this] { SwitchView(); });
    OnTap(cameraButtons_, "SwBalloonBtn", [this] { SwitchBalloons(); });
    OnTap(cameraButtons_, "GetAllBalloonBtn", [] {
        Vm::Ins().GetAllBalloon();
        Vm::Ins().GetAllKamome();
    });
    OnTap(cameraButtons_, "HatenaBtn", OpenWindow<HelpIcWin>);
    WireFolding(cmrList_);
}

void Top::SwitchView() {
    // Flipped first, so the branch tests the new state: the first tap turns false into true and
    // calls `MoveCmrLayout`.
    isCmrUp_ = !isCmrUp_;
    if (isCmrUp_) {
        Vm::Ins().MoveCmrLayout();
    } else {
        Vm::Ins().MoveCmrNomal();
    }
    const Node button = cameraButtons_.Find("SwViewBtn");
    // The button is off for the second the camera takes, so another tap cannot send it back
    // midway.
    Ugui::SetIntrct(button, false);
    Ic::Ins().Do([button] { Ugui::SetIntrct(button, true); }, kViewSwitchSeconds);
}

void Top::SwitchBalloons() {
    // Starts as true, so the first tap selects the `SwBalloonOff` icon and passes false to the
    // view.
    isBalloonView_ = !isBalloonView_;
    const HelpIconId icon = isBalloonView_ ? HelpIconId::SwBalloon : HelpIconId::SwBalloonOff;
    Ugui::SetImg(cameraButtons_, "SwBalloonBtn/Img", Rs::LdIcImg(icon));
    Vm::Ins().SwSetActiveBalloon(isBalloonView_);
}

}  // namespace qm
