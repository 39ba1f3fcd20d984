/*
 * Registers six component types with the given `Assets`, each under a string equal to its class
 * name; the strings are separate literals, so renaming a class leaves its key as it was.
 */
#include "services/service_components.hpp"

#include "engine/scene/assets.hpp"
#include "services/console/console.hpp"
#include "services/console/console_buttons.hpp"
#include "services/marketing.hpp"
#include "services/rewarded_video.hpp"

namespace qm {

void RegisterServiceComponents(Assets& assets) {
    assets.Register<GUIConsole>("GUIConsole");
    assets.Register<GUIConsoleButton>("GUIConsoleButton");
    assets.Register<GUIConsoleTest>("GUIConsoleTest");
    assets.Register<ImmediateGui>("ImmediateGui");
    assets.Register<MktInit>("MktInit");
    assets.Register<VideoService>("VideoService");
}

}  // namespace qm
