/*
 * Shows the dresses six to a page; a tap on a cell uses one up in the manager and has the island
 * view dress with it. The cell's node name carries the dress from the page update to the tap.
 */
#include "ui/windows/dress_window.hpp"

#include "foundation/resources.hpp"
#include "foundation/ui_lookup.hpp"
#include "model/dress_manager.hpp"
#include "model/object_manager.hpp"
#include "scene/island_view.hpp"
#include "scene/sound.hpp"
#include "ui/controls.hpp"

namespace qm {
namespace {

constexpr int kCellsPerPage = 6;

}  // namespace

DressWin::DressWin() : WindowSwitchPage{{.name = "DressWin"}, kCellsPerPage} {}

void DressWin::Localize() {
    SetLabels(Bg, {{"Ttl", Lk::Bag}});
}

void DressWin::Open(int objId) {
    // Set before the page is drawn, since the default dress shows this object's own picture.
    slctObjId_ = objId;
    Window::Open();
    UpdatePage();
}

void DressWin::InitPageCont(const Node& cell) {
    Ugui::SetBtnOnClk(cell, [cell] {
        Au::Ins().PlaySePut();
        DressMng::Ins().Decrement(Cvt::StrToEnum<DressId>(cell.Name()));
        Vm::Ins().Dress();
    });
}

void DressWin::UpdatePageCont(const Node& cell, const DressId& dress) {
    cell.SetName(Cvt::EnumToStr(dress));
    Ugui::SetImg(cell, "Img",
                 dress == DressId::Default ? ObjMng::Ins().GetBs(slctObjId_).Img() : Rs::LdDrsImg(dress));
}

}  // namespace qm
