/*
 * Runs the HUD of a visit: `Open` fills in the island's texts, `UpdateInfoPnl` describes an object
 * in the panel, and the back button starts the way home. The island's name is kept from `Open` to
 * `Close` because the screenshot message needs it on the tap.
 */
#include "ui/hud/visiting_hud.hpp"

#include "foundation/format.hpp"
#include "foundation/routine_runner.hpp"
#include "foundation/scene_roots.hpp"
#include "foundation/ui_lookup.hpp"
#include "masterdata/language_manager.hpp"
#include "model/object_manager.hpp"
#include "scene/island_view.hpp"
#include "scene/sound.hpp"
#include "ui/controls.hpp"
#include "ui/hud/rotate_button.hpp"
#include "ui/object_card.hpp"
#include "ui/screenshot.hpp"
#include "ui/windows/other_islands_window.hpp"
#include "ui/windows/wait_window.hpp"

namespace qm {
namespace {

void GoHome() {
    OtherWin::Ins().SwObjWt(false);
    WaitWin::Ins().OpenWaiting();
    // `Do` only starts the journey, so the arrival is handled in the callback and not after this
    // line.
    Ic::Ins().Do(Vm::Ins().BackOtherIsland([] { OtherWin::Ins().ArriveHome(); }));
}

}  // namespace

OtherTop::OtherTop() : top_{Tf::Ins().Canvas().Find("OtherTop")} {
    // Reads `islandName_` through `this` on each tap; at wiring time the name is still empty.
    Ugui::SetBtnOnClk(top_, "CmrBtn",
                      [this] { Tweet::Ins().Do(true, Format(Lm::Get(Lk::TwOtherMsg), islandName_)); });
    WireRotateButton(top_.Find("RotationBtn"));
    // Wired directly because `OnTap` would play the ordinary button sound instead of the one for
    // going back.
    Ugui::SetBtnOnClk(info_, "BtnList/CloseBtn", [this] {
        Au::Ins().PlaySeBackBtn();
        info_.SetActive(false);
    });
    OnTap(top_, "BackIlBtn", GoHome);
}

void OtherTop::Open(const std::string& name, const std::string& lv, const std::string& playTime) {
    // A panel left open on an earlier visit would otherwise still describe an object from there.
    info_.SetActive(false);
    top_.SetActive(true);
    islandName_ = name;
    Ugui::SetTxt(top_, "Name", Format("{0} Lv {1}", name, lv));
    Ugui::SetTxt(top_, "PlayTime", Format("{0} {1}", Lm::Get(Lk::PlayTime), playTime));
}

void OtherTop::Close() {
    islandName_.clear();
    top_.SetActive(false);
}

void OtherTop::UpdateInfoPnl(ObjId id, int lv) {
    const ObjBs& kind = ObjMng::Ins().GetBs(id);
    // Lands are shown by name alone; anything else gets its level, as in "Name Lv 3".
    const std::string name =
        kind.Type == ObjBs::Types::Land ? kind.Name() : Format("{0} Lv {1}", kind.Name(), lv);
    ShowObjectCard(info_, kind, name, ObjMng::Ins().GetAbTxt(id, lv));
}

void OtherTop::Localize() {
    SetLabels(top_, {{"BackIlBtn/Text", Lk::Back}});
}

}  // namespace qm
