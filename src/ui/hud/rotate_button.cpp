/*
 * Turns the press and release of a button into a shared rotation flag and a hold on the camera;
 * the release clears both before the optional callback runs.
 */
#include "ui/hud/rotate_button.hpp"

#include "foundation/run_flags.hpp"
#include "foundation/ui_lookup.hpp"
#include "ui/window_manager.hpp"

namespace qm {
namespace {

/// Both HUDs' buttons, of which only one can be held.
constexpr char kRotateButton = 0;

void SetTurning(bool isTurning) {
    Tmp::Ins().IsOnCmrRotate = isTurning;
    // The constant's address serves as the holder's key; its value is not read.
    WinMng::Ins().HoldCamera(&kRotateButton, isTurning);
}

}  // namespace

void WireRotateButton(const Node& button, Action afterRelease) {
    Ugui::SetEtEvnt(button, PointerEventType::Down, [](Vec2) { SetTurning(true); });
    Ugui::SetEtEvnt(button, PointerEventType::Up, [afterRelease = std::move(afterRelease)](Vec2) {
        SetTurning(false);
        CallIfSet(afterRelease);
    });
}

}  // namespace qm
