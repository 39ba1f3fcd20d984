#pragma once

#include "engine/scene/tween.hpp"

namespace qm {

/// A mark that pulses where something can be put: the mesh of its own node, hidden unless it pulses.
class Hint : public Component {
public:
    [[nodiscard]] bool IsShown() const { return loop_.IsPlaying(); }

protected:
    /// A hint that is already shown goes on as it is.
    void Show();
    void Hide();

private:
    Tween loop_;
};

/// The hint on a land, for the trees and goods that fit there.
class FlashMeshObj : public Hint {
public:
    void StartFlash() { Show(); }
    void StopFlash() { Hide(); }
};

}  // namespace qm
