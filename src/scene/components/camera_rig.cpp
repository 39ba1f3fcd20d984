#include "scene/components/camera_rig.hpp"

#include <algorithm>

#include "foundation/run_flags.hpp"
#include "foundation/tween_shortcuts.hpp"
#include "foundation/ui_lookup.hpp"

namespace qm {
namespace {

// clang-format off
const std::array<CmrData, 4> kDirections{{
    // bp            bq              dp              dq          bMin           bMax          lMin           lMax
    {{ 30, 45, -60}, {35,  -30, 0}, {-20, 45,  32}, {40, 0, 0}, {  0, 0, -90}, {60, 0, -20}, {-20, 0, -65}, {40, 0, 15}},
    {{-30, 45, -60}, {35,   30, 0}, { 20, 45,  32}, {40, 0, 0}, {-60, 0, -90}, { 0, 0, -20}, {-45, 0, -55}, {20, 0, 15}},
    {{-30, 45,  60}, {35,  150, 0}, { 20, 45, -32}, {40, 0, 0}, {-60, 0,  20}, { 0, 0,  90}, {-40, 0, -10}, {20, 0, 55}},
    {{ 30, 45,  60}, {35, -150, 0}, {-20, 45, -32}, {40, 0, 0}, {  0, 0,  20}, {60, 0,  90}, {-10, 0, -10}, {40, 0, 55}},
}};
// clang-format on

constexpr float kPinchSpeed = 1.1f;
constexpr float kDegreesPerPinch = 10;
constexpr float kUnitsPerPixel = 0.02f;
constexpr float kMinZoom = 5;
constexpr float kMaxZoom = 25;
constexpr float kMoveSeconds = 1;
constexpr float kDegreesPerFrame = 4;
/// The point that the view is centred on: on the axis that the island turns about, so that it stays in the
/// middle from every side, at about the middle of the island's height.
constexpr Vec3 kFocus{0, 1.25f, 0};

/// The lens shift of a camera so placed that puts the point in the middle of its view.
Vec2 ShiftToward(Vec3 position, Vec3 angles, Vec3 point) {
    const Vec3 seen = glm::inverse(FromEuler(angles)) * (point - position);
    return Vec2{seen} / seen.z;
}

bool AreGesturesOff() {
    return Tmp::Ins().IsOpenWin || Tmp::Ins().IsTutorial;
}

}  // namespace

CmrObj::CmrObj() : directions_{kDirections} {}

void CmrObj::Awake() {
    camera_ = Ugui::GetCmr(Owner());
    subCamera_ = Ugui::GetCmr(Owner(), "Sub Camera2");
    island_ = Ugui::GetTf("Obj");
    twoFingerMoveGesture_ = Ugui::Gc<PanGesture>(Owner());
    manipulationGesture_ = Ugui::Gc<PinchGesture>(Owner());
    CentreLens();
}

void CmrObj::CentreLens() {
    // From the camera's own place in each view, which panning leaves alone; in between, as far as it has
    // tilted on its way.
    const CmrData& data = cd();
    const Vec2 normal = ShiftToward(data.bp, data.bq, kFocus);
    const Vec2 layout = ShiftToward(data.bp + data.dp, data.bq + data.dq, kFocus);
    const float tilted = std::clamp((ToEuler(Owner().Rotation()).x - data.bq.x) / data.dq.x, 0.f, 1.f);
    camera_->shift = subCamera_->shift = glm::mix(normal, layout, tilted);
}

void CmrObj::OnEnable() {
    panListener_ = twoFingerMoveGesture_->transformed.Add([this](Vec2 delta) { Pan(delta); });
    pinchListener_ = manipulationGesture_->transformed.Add([this](float scale) { Pinch(scale); });
}

void CmrObj::OnDisable() {
    twoFingerMoveGesture_->transformed.Remove(panListener_);
    manipulationGesture_->transformed.Remove(pinchListener_);
}

void CmrObj::Update(float /*seconds*/) {
    if (Tmp::Ins().IsOnCmrRotate) island_.Rotate({0, kDegreesPerFrame, 0});
    CentreLens();
}

void CmrObj::Move(bool isLayout) {
    for (CmrData& direction : directions_) direction.SetIsLayoutMode(isLayout);
    const Vec3 target = Owner().Position() + cd().Dp();
    height_ = target.y;
    Tw::Move(Owner(), target, kMoveSeconds);
    Tw::Rotate(Owner(), ToEuler(Owner().Rotation()) + cd().Dq(), kMoveSeconds);
}

void CmrObj::Pan(Vec2 screenDelta) {
    if (AreGesturesOff()) return;
    const Vec3 step = Owner().Rotation() * Vec3{screenDelta, screenDelta.y} * kUnitsPerPixel;
    Vec3 position = glm::clamp(Owner().LocalPosition() - step, cd().Min(), cd().Max());
    position.y = height_;
    Owner().SetLocalPosition(position);
}

void CmrObj::Pinch(float scale) {
    if (AreGesturesOff()) return;
    const float wanted = camera_->fieldOfView + kPinchSpeed * ((1 - scale) * kDegreesPerPinch);
    camera_->fieldOfView = subCamera_->fieldOfView = std::clamp(wanted, kMinZoom, kMaxZoom);
}

}  // namespace qm
