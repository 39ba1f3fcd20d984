#pragma once

namespace qm {

class Assets;

/// Lets scenes and models name the components of this folder.
void RegisterSceneComponents(Assets& assets);

}  // namespace qm
