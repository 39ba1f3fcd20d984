#pragma once

#include "engine/core/action.hpp"
#include "engine/scene/node.hpp"

namespace qm {

/// Lets a button turn the island for as long as it is held, with pan and pinch off meanwhile.
void WireRotateButton(const Node& button, Action afterRelease = {});

}  // namespace qm
