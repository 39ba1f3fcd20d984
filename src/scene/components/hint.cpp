/*
 * Runs the pulse of a mark, with the loop tween itself as the shown state, so that a second Show
 * or Hide in a row changes nothing.
 */
#include "scene/components/hint.hpp"

#include "engine/render/mesh.hpp"
#include "foundation/colors.hpp"
#include "foundation/tween_shortcuts.hpp"

namespace qm {

void Hint::Show() {
    if (IsShown()) return;
    Mesh& mark = *Owner().Get<Mesh>();
    mark.tint = Clr::Clear;
    mark.SetEnabled(true);
    loop_ = Tw::FlashColorLoop(mark, Clr::White2, 1);
}

void Hint::Hide() {
    if (!IsShown()) return;
    loop_.Kill();
    Owner().Get<Mesh>()->SetEnabled(false);
}

}  // namespace qm
