#pragma once

#include "engine/core/data_tree.hpp"
#include "engine/scene/component.hpp"

namespace qm {

/// The rotating object: spins about its own x axis, as a windmill's sails do.
class RotateObj : public Behaviour {
public:
    explicit RotateObj(const DataTree& settings) : Speed{settings.Get("Speed", 30.f)} {}

    float Speed;  ///< Degrees a second.

private:
    void Update(float seconds) override { Owner().Rotate({Speed * seconds, 0, 0}); }
};

/// Rocks and bobs to either side of its node's own placement, as wings and lanterns do.
class Swing : public Behaviour {
public:
    explicit Swing(const DataTree& settings);

private:
    void Start() override;
    void Update(float seconds) override;

    Vec3 turn_;
    Vec3 move_;
    float period_;
    float phase_ = 0;
    Vec3 restPosition_{0};
    Quat restRotation_{1, 0, 0, 0};
};

}  // namespace qm
