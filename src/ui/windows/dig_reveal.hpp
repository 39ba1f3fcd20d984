#pragma once

#include "engine/scene/node.hpp"

/// How finds come into view. It is all show: what was dug is already saved, and every button works meanwhile.
namespace qm::DigReveal {

/// On the dig window's info panel: a dark shape trembles, then bursts into colour among rays and sparkles.
void PlaySingle(const Node& panel);
/// Leaves the panel as that reveal ends.
void SkipSingle(const Node& panel);
/// The cells of the grid spring up one after another.
void PlayGrid(const Node& cells);

}  // namespace qm::DigReveal
