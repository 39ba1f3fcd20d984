#pragma once

namespace qm {

class Assets;

/// Lets scene files name the service adapters and the parts of the log console.
void RegisterServiceComponents(Assets& assets);

}  // namespace qm
