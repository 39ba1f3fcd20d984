#pragma once

#include "engine/scene/component.hpp"

namespace qm {

/// The tree object: shows its tree's "Balloon" again a while after it was taken.
class TreeObj : public Behaviour {
public:
    /// Draws the next wait.
    void ResetTime();

private:
    void Start() override;
    void Update(float seconds) override;

    Node balloon_;
    int nextTime_ = 0;
    float time_ = 0;
};

}  // namespace qm
