/*
 * Creates a message from a prefab, fills in its text and perhaps a picture, and hands it to
 * MoveUp, which places, animates and finally destroys it. Callers keep no handle and have nothing
 * to clean up.
 */
#include "scene/island/floating_message.hpp"

#include "engine/widgets/canvas.hpp"
#include "foundation/convert.hpp"
#include "foundation/format.hpp"
#include "foundation/resources.hpp"
#include "foundation/scene_roots.hpp"
#include "foundation/tween_shortcuts.hpp"
#include "foundation/ui_lookup.hpp"
#include "model/item_manager.hpp"

namespace qm {
namespace {

constexpr float kItemSeconds = 0.7f;
constexpr float kTextSeconds = 1.5f;
constexpr Vec3 kRise{0, 70, 0};

/// Over the HUD, but under any window that is opened while a get-all is still going on.
Node MakeMessage(std::string_view name) {
    return Ugui::InstGo(Rs::Ld(name), Tf::Ins().Canvas().Find("Floating"));
}

}  // namespace

void ShowItemMsg(ItemId item, std::int64_t count, Vec3 worldPosition) {
    const Node message = MakeMessage("ItemMsg");
    Ugui::SetImg(message, "Img", ItemMng::Ins().Get(item).Img());
    Ugui::SetTxt(message, "Val", Format("+ {0}", Cvt::Long2CommaStr(count)));
    MoveUp(message, worldPosition, kItemSeconds);
}

void ShowTextMsg(const std::string& text, Vec3 worldPosition) {
    const Node message = MakeMessage("TopMsg");
    Ugui::SetTxt(message, text);
    MoveUp(message, worldPosition, kTextSeconds);
}

void MoveUp(const Node& message, Vec3 worldPosition, float seconds) {
    // The world point is converted once, so the message does not follow the island if the camera
    // moves meanwhile.
    const Vec2 screenPoint = Ugui::GetCmr(Tf::Ins().MainCmr())->WorldToScreen(worldPosition);
    message.SetLocalPosition({Tf::Ins().Canvas().Get<Canvas>()->ScreenToCanvas(screenPoint), 0});
    Tw::PunchScale(message, Vec3{0.2f}, Vec3{1}, 0.3f, 1);
    // The target is counted from the current position, so the node must already have been placed.
    Tw::Move(message, message.Position() + kRise, seconds);
    // The same duration as the rise, so the message disappears just as it reaches the top.
    message.Destroy(seconds);
}

}  // namespace qm
