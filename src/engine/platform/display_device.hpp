#pragma once

#include <filesystem>

#include "engine/core/interface.hpp"
#include "engine/core/math.hpp"

namespace qm {

class World;

/// The screen.
class DisplayDevice : public Interface {
public:
    /// In pixels.
    [[nodiscard]] virtual Vec2 Size() const = 0;

    virtual void Draw(World& world) = 0;
    /// Shows what was drawn.
    virtual void Present() = 0;
    /// Lets go of all that was made from the assets of the world that was drawn.
    virtual void ForgetAssets() = 0;

    /// Writes what was last drawn to a ".png" or else a JPEG file, and throws when it cannot. During play,
    /// call it after `co_await EndOfFrame()`.
    virtual void SaveCapture(const std::filesystem::path& file) = 0;

    /// How many refreshes of the monitor Present waits for; at first none.
    virtual void SetVSyncCount(int count) = 0;
};

}  // namespace qm
