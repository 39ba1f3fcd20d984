#pragma once

#include <array>

#include "engine/scene/camera.hpp"
#include "scene/components/camera_data.hpp"

namespace qm {

/// The camera object: pans, zooms and lifts the main camera, and turns the island while a rotate button
/// is held.
class CmrObj : public Behaviour {
public:
    enum class Drct { DownRight, DownLeft, UpLeft, UpRight };

    CmrObj();

    void ModeLayout() { Move(true); }
    void ModeNomal() { Move(false); }
    [[nodiscard]] const CmrData& cd() const { return directions_[static_cast<int>(drct_)]; }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update(float seconds) override;

    void Move(bool isLayout);
    void Pan(Vec2 screenDelta);
    void Pinch(float scale);
    /// Shifts the lens so that the island's middle is in the middle of the view.
    void CentreLens();

    std::array<CmrData, 4> directions_;
    Drct drct_ = Drct::DownRight;
    float height_ = cd().P().y;

    Ref<Camera> camera_;
    Ref<Camera> subCamera_;
    Node island_;
    Ref<PanGesture> twoFingerMoveGesture_;
    Ref<PinchGesture> manipulationGesture_;
    int panListener_ = 0;
    int pinchListener_ = 0;
};

}  // namespace qm
