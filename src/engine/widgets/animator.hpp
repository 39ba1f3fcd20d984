#pragma once

#include "engine/core/data_tree.hpp"
#include "engine/scene/component.hpp"

namespace qm {

/// A departure from where a node rests.
struct Pose {
    Vec2 offset{0};
    float scale = 1;
    float degrees = 0;
};

/// Keeps a node of a canvas moving while it is enabled. The node's own transform is left to tweens.
class Animator : public Component {
public:
    explicit Animator(const DataTree& settings);

    [[nodiscard]] Pose Now() const;

private:
    void OnEnable() override;

    float pulse_;
    Vec2 bob_;
    float spin_;
    float seconds_;
    double startTime_ = 0;
};

}  // namespace qm
