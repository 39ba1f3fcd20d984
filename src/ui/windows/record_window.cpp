/*
 * Lists the island's records six to a page, each with a picture and a text from RcdMng. The
 * constructor builds the list of ids once; opening the window only redraws the current page, which
 * reads the texts anew.
 */
#include "ui/windows/record_window.hpp"

#include "foundation/resources.hpp"
#include "foundation/ui_lookup.hpp"
#include "model/record_manager.hpp"
#include "ui/controls.hpp"

namespace qm {
namespace {

constexpr int kRowsPerPage = 6;

std::string_view IconOf(RcdId id) {
    switch (id) {
        case RcdId::Name: return "Menu/Islands";
        case RcdId::PlayTime: return "Ui/Clock";
        case RcdId::AllEnergy: return "Item/Mtl_Energy";
        case RcdId::AllCoin: return "Item/Mtl_Coin";
        case RcdId::AllWood: return "Item/Mtl_Wood";
        case RcdId::TapBalloon: return "Balloon/Energy";
        case RcdId::TapBird: return "Item/Bag_FeatherBlue";
        case RcdId::LvUpTree:
        case RcdId::LvUpGoods: return "Obj/Tr_Energy1";
        case RcdId::ClearQst: return "Hud/Quest";
        case RcdId::GetGoods: return "Hud/Dig";
    }
    // Reached by an id without a case above, so a record added later still gets a picture.
    return "Menu/Records";
}

}  // namespace

RcdWin::RcdWin() : WindowSwitchPage{{.name = "RcdWin"}, kRowsPerPage} {
    std::vector<RcdId> ids = RcdMng::Ins().GetIds();
    // Removed before the list is set, so it takes up no row, although IconOf has a case for it.
    std::erase(ids, RcdId::LvUpGoods);
    SetViewList(std::move(ids));
    ResetPage();
}

void RcdWin::Localize() {
    SetLabels(Bg, {{"Ttl", Lk::Rcd}});
}

void RcdWin::UpdatePageCont(const Node& row, const RcdId& id) {
    Ugui::SetImg(row, "Img", Rs::LdImg(IconOf(id)));
    Ugui::SetTxt(row, "Desc", RcdMng::Ins().GetDesc(id));
}

}  // namespace qm
