#pragma once

namespace qm {

class Assets;

/// Lets scene files name the canvas and its widgets; docs/widgets.md lists their keys.
void RegisterWidgets(Assets& assets);

}  // namespace qm
