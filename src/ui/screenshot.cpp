/*
 * Stages a capture: the sound, the second canvas and the flash come at once, the share follows
 * half a second later, and its callback puts the canvases back. The callback ignores the result,
 * so a failed share restores them too.
 */
#include "ui/screenshot.hpp"

#include "foundation/colors.hpp"
#include "foundation/routine_runner.hpp"
#include "foundation/scene_roots.hpp"
#include "foundation/tween_shortcuts.hpp"
#include "foundation/ui_lookup.hpp"
#include "masterdata/def.hpp"
#include "masterdata/language_manager.hpp"
#include "scene/sound.hpp"
#include "services/sharing.hpp"

namespace qm {
namespace {

constexpr float kFlashSeconds = 0.2f;
constexpr float kSecondsUntilCapture = 0.5f;

}  // namespace

Tweet::Tweet() : flashImg_{Ugui::Gc<Graphic>(Tf::Ins().Canvas2(), "FlashImg")} {
    Tf::Ins().Canvas2().SetActive(false);
}

void Tweet::Do(bool isOnCanvas, std::string msg) {
    Au::Ins().PlaySeShutter();
    SwCanvas(true, isOnCanvas);
    Tw::FlashGraphicColor(*flashImg_, Clr::White, kFlashSeconds, 2);
    const Action share = [isOnCanvas, msg = std::move(msg)] {
        Sw::Ins().ShareTw(Lm::Get(Lk::GameTitle), msg, std::string{Def::URL_GOOGLE_PLAY},
                          [isOnCanvas](ShareResult) { SwCanvas(false, isOnCanvas); });
    };
    Ic::Ins().Do(share, kSecondsUntilCapture);
}

void Tweet::SwCanvas(bool isOn, bool isOnCanvas) {
    // With `isOnCanvas` the main canvas is left alone both ways, so switching back needs the same
    // value; the callback captures it for that.
    if (!isOnCanvas) Tf::Ins().Canvas().SetActive(!isOn);
    Tf::Ins().Canvas2().SetActive(isOn);
}

}  // namespace qm
