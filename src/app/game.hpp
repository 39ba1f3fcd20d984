#pragma once

#include "app/listeners.hpp"
#include "engine/platform/engine.hpp"
#include "foundation/run.hpp"

namespace qm {

/// One run of Quillmere on a platform. It begins in the loading scene, and goes on with its engine's frames.
class Game {
public:
    explicit Game(Platform& platform, ServerAddresses servers = ServerAddresses::OfBuild(),
                  const std::filesystem::path& assetFolder = DefaultAssetFolder());

    [[nodiscard]] Engine& GetEngine() { return engine_; }

private:
    Engine engine_;
    Listeners listeners_;
    Run run_;
};

}  // namespace qm
