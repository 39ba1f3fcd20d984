/*
 * Looks up the main scene's fixed nodes in the current run's world and keeps them.
 */
#include "foundation/scene_roots.hpp"

#include "engine/scene/world.hpp"

namespace qm {
namespace {

Node Root(const std::string& name) {
    Node root = Run::Current().GetWorld().Find(name);
    // Stops start-up here, with the missing name in the message.
    if (!root) throw SceneError{"The scene has no '" + name + "'"};
    return root;
}

}  // namespace

void Tf::Init() {
    canvas_ = Root("Canvas");
    canvas2_ = Root("Canvas2");
    mainCamera_ = Root("Main Camera");
    island_ = Root("Obj");
    weather_ = Root("Wheatear");
    // Searched below `weather_`, which must be set first.
    rain_ = weather_.Find("Rain/FX_Rain");
    spit_ = weather_.Find("Rain/FX_Spit");
    snow_ = weather_.Find("Snow");
}

}  // namespace qm
