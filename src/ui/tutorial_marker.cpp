#include "ui/tutorial_marker.hpp"

#include <algorithm>

#include "foundation/scene_roots.hpp"
#include "foundation/ui_lookup.hpp"
#include "model/panel_manager.hpp"
#include "scene/island_view.hpp"

namespace qm {
namespace {

/// The free panel in front of the big tree, which nothing hides from the camera.
constexpr int kSuggestedPanel = Grid::kCentreBlock.back() + Grid::kSide - 1;
/// As a share of a panel's width.
constexpr float kPanelSpotRadius = 0.45f;

/// On these steps no panel can do harm: the wrong ones only bounce.
bool IsOnIsland(TtrId step) {
    return step == TtrId::Ttr_0_2 || step == TtrId::Ttr_0_6 || step == TtrId::Ttr_3_0 ||
           step == TtrId::Ttr_1_1;
}

Node ControlOf(TtrId step) {
    const Node& canvas = Tf::Ins().Canvas();
    switch (step) {
        case TtrId::Ttr_0_0: return canvas.Find("Top/BtnList/Open/LayoutBtn");
        case TtrId::Ttr_0_1:
        case TtrId::Ttr_0_5: return canvas.Find("Window/LayoutWin/Bg/Page").Children().front();
        case TtrId::Ttr_0_4: return canvas.Find("Window/LayoutWin/Bg/Tab/TrBtn");
        case TtrId::Ttr_1_0: return canvas.Find("Window/LayoutWin/CloseBtn");
        case TtrId::Ttr_1_2: return canvas.Find("Window/InfoWin/Bg/BtnList/LvUpBtn");
        case TtrId::Ttr_2_0: return canvas.Find("Top/BtnList/Open/GachaBtn");
        case TtrId::Ttr_2_1:
        case TtrId::Ttr_2_2: {
            // The player may say No to the dig, and has to be able to ask again.
            const Node closeResult = canvas.Find("Window/GachaWin/InfoPnl/Bg/CloseBtn");
            return closeResult && closeResult.IsShown() ? closeResult
                                                        : canvas.Find("Window/GachaWin/Bg/1Btn");
        }
        default: return {};
    }
}

/// The land that the player has laid, wherever that was; until then, a good place for it.
Node PanelToTap() {
    for (const Pnl& panel : PnlMng::Ins().PnlArray()) {
        if (panel.HasLd() && panel.OwnerId() != Grid::kBigTreeAnchor) return Vm::Ins().GetPnlLd(panel.Id);
    }
    return Vm::Ins().GetPnl(kSuggestedPanel);
}

std::optional<Box> ScreenBoxOf(TtrId step) {
    if (IsOnIsland(step)) {
        const Camera& camera = *Ugui::GetCmr(Tf::Ins().MainCmr());
        const Vec3 middle = PanelToTap().Position();
        const Vec2 centre = camera.WorldToScreen(middle);
        const float radius =
            glm::distance(centre, camera.WorldToScreen(middle + Vec3{kPanelSpotRadius, 0, 0}));
        return Box{centre - radius, centre + radius};
    }
    const Node control = ControlOf(step);
    if (!control || !control.IsShown()) return std::nullopt;
    return Canvas::ScreenBox(control);
}

}  // namespace

bool TutorialMarker::TakesTap(Vec2 point, const Box& /*box*/) const {
    if (!IsOnIsland(step_)) return !target_ || !target_->Contains(point);
    return !Ugui::GetCmr(Tf::Ins().MainCmr())->Pick(Canvas::Of(Owner())->CanvasToScreen(point));
}

void TutorialMarker::Update(float /*seconds*/) {
    const Node spot = Owner().Find("Spot");
    const std::optional<Box> onScreen = ScreenBoxOf(step_);
    spot.SetActive(onScreen.has_value());
    target_.reset();
    if (!onScreen) return;

    const Canvas& canvas = *Canvas::Of(Owner());
    target_ = Box{canvas.ScreenToCanvas(onScreen->min), canvas.ScreenToCanvas(onScreen->max)};
    spot.SetLocalPosition({target_->Centre(), 0});
    Ugui::GetRt(spot)->SetSize(target_->Size());
}

}  // namespace qm
