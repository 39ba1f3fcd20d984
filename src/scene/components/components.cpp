/*
 * Registers component classes under the names by which assets refer to them; the names are plain
 * strings, so renaming a class leaves its entry, and the data that uses it, unchanged.
 */
#include "scene/components/components.hpp"

#include "engine/scene/assets.hpp"
#include "scene/components/camera_rig.hpp"
#include "scene/components/moving_parts.hpp"
#include "scene/components/panel_object.hpp"
#include "scene/components/tree_object.hpp"

namespace qm {

void RegisterSceneComponents(Assets& assets) {
    assets.Register<CmrObj>("CmrObj");
    assets.Register<PnlObj>("PnlObj");
    assets.Register<FlashMeshObj>("FlashMeshObj");
    assets.Register<TreeObj>("TreeObj");
    assets.Register<RotateObj>("RotateObj");
    assets.Register<Swing>("Swing");
}

}  // namespace qm
