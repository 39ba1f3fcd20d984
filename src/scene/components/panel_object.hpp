#pragma once

#include <vector>

#include "engine/render/mesh.hpp"
#include "scene/components/hint.hpp"

namespace qm {

/// The panel object: the hint for land on an empty panel, and the green flash of a selected one.
class PnlObj : public Hint {
public:
    void StartPnl() { Show(); }
    void StopPnl() { Hide(); }

    /// Flashes the models that stand on the panel now.
    void FlashStart();
    /// Gives them their colours back.
    void FlashStop();

private:
    struct Flash {
        Ref<Mesh> mesh;
        Color colorBefore;
        Tween loop;
    };

    void FlashBelow(const Node& parent);

    std::vector<Flash> flashes_;
};

}  // namespace qm
