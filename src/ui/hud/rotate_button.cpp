#include "ui/hud/rotate_button.hpp"

#include "foundation/run_flags.hpp"
#include "foundation/ui_lookup.hpp"

namespace qm {
namespace {

void SetTurning(bool isTurning) {
    Tmp::Ins().IsOnCmrRotate = isTurning;
    Tmp::Ins().IsOpenWin = isTurning;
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
