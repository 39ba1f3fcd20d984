#pragma once

namespace qm {

class World;

/// Whether the canvases paint one opaque, square-cornered shape over the whole screen, so that nothing
/// drawn beneath them shows. It lays the canvases out to find out.
[[nodiscard]] bool CoversScreen(World& world);

}  // namespace qm
