#include "app/game.hpp"

#include "app/game_master.hpp"
#include "app/loading_scene.hpp"
#include "scene/components/components.hpp"
#include "services/service_components.hpp"
#include "ui/purse.hpp"

namespace qm {

Game::Game(Platform& platform, ServerAddresses servers, const std::filesystem::path& assetFolder)
    : engine_{platform, assetFolder}, run_{engine_, std::move(servers)} {
    // The game's files do not change while it runs, and the launch reads most of them.
    engine_.GetAssets().PrefetchSources();
    Run::Provide<ModelListener>(listeners_);
    Run::Provide<ServerDialogs>(listeners_);
    Run::Provide<SceneListener>(listeners_);

    Assets& assets = engine_.GetAssets();
    RegisterServiceComponents(assets);
    RegisterSceneComponents(assets);
    assets.Register<Purse>("Purse");
    assets.Register<LoadSecen>("LoadSecen");
    assets.Register<Gm>("Gm");

    engine_.GetWorld().OpenScene("Scenes/Loading");
}

}  // namespace qm
