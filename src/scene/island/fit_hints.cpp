/*
 * Decides where lands and objects fit and switches the marks on the panels to match. Lands are
 * judged by PnlMng, objects by CanPutEtc, which IslandBuilder also asks before it puts or moves
 * one, so marks and actions agree.
 */
#include "scene/island/fit_hints.hpp"

#include <algorithm>

#include "model/object_manager.hpp"
#include "model/panel_manager.hpp"
#include "scene/components/panel_object.hpp"

namespace qm {
namespace {

bool BearsObjects(const Pnl& panel) {
    return panel.HasLd() && ObjMng::Ins().CanPutLandOn(panel.LdId);
}

}  // namespace

bool FitHints::CanPutEtc(int pnlId, int side) {
    const PnlMng& panels = PnlMng::Ins();
    const Pnl& anchor = panels.GetPnl(pnlId);
    const auto isFree = [&](int id) {
        // Looks at the owner, so that a panel covered by a neighbour's object counts as taken.
        // Heights must equal the anchor's: with the anchor at 2, one panel at 3 refuses the whole
        // object.
        const Pnl& panel = panels.GetPnl(panels.GetPnl(id).OwnerId());
        return BearsObjects(panel) && !panel.HasBl() && panel.LdHeight == anchor.LdHeight;
    };
    return panels.CanPut(pnlId, side) && anchor.CanPut() && isFree(pnlId) &&
           std::ranges::all_of(panels.GetAroundPnlIds(pnlId, side), isFree);
}

void FitHints::OpenCanPutLd(int side) const {
    models_.DoAllPnl([side](const Node& panel) {
        if (PnlMng::Ins().CanPutLd(PanelModels::IdOf(panel), side)) panel.Get<PnlObj>()->StartPnl();
    });
}

void FitHints::OpenCanPutBl(int side) const {
    models_.DoAllPnl([&](const Node& panel) {
        const int pnlId = PanelModels::IdOf(panel);
        if (!models_.GetPnlLd(pnlId)) return;
        const auto mark = models_.GetCanPnl(pnlId).Get<FlashMeshObj>();
        // Also stops marks that no longer fit, so this can be called again after a put without
        // Close.
        CanPutEtc(pnlId, side) ? mark->StartFlash() : mark->StopFlash();
    });
}

void FitHints::Close() const {
    models_.DoAllPnl([this](const Node& panel) {
        const int pnlId = PanelModels::IdOf(panel);
        panel.Get<PnlObj>()->StopPnl();
        if (models_.GetPnlLd(pnlId)) models_.GetCanPnl(pnlId).Get<FlashMeshObj>()->StopFlash();
    });
}

}  // namespace qm
