/*
 * Flashes the meshes below a panel green and keeps the tint each had before, so that stopping can
 * restore it.
 */
#include "scene/components/panel_object.hpp"

#include "foundation/colors.hpp"
#include "foundation/tween_shortcuts.hpp"

namespace qm {

void PnlObj::FlashStart() {
    // Without this, a second start would record a half-green tint as the colour to go back to.
    FlashStop();
    FlashBelow(Owner());
}

void PnlObj::FlashBelow(const Node& parent) {
    for (const Node& node : parent.Children()) {
        if (node.Name().starts_with("CanPnl")) continue;
        if (const auto mesh = node.Get<Mesh>()) {
            flashes_.push_back({mesh, mesh->tint, Tw::FlashColorLoop(*mesh, Clr::Green, 1)});
        }
        FlashBelow(node);
    }
}

void PnlObj::FlashStop() {
    for (const Flash& flash : flashes_) {
        flash.loop.Kill();
        // The model may have been destroyed while it flashed.
        if (flash.mesh) flash.mesh->tint = flash.colorBefore;
    }
    flashes_.clear();
}

}  // namespace qm
