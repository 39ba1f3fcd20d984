/*
 * Reads the scene-wide components from their settings and registers the render components by name.
 * Fields read with a fallback may be left out of the settings.
 */
#include "engine/render/environment.hpp"

#include "engine/render/mesh.hpp"
#include "engine/scene/assets.hpp"

namespace qm {

// Sets each field anew, so the header's grey shade stays just in a Sky made without settings.
Sky::Sky(const DataTree& settings, Assets& assets)
    : lit{assets.Colors().Get(settings, "lit")},
      shade{assets.Colors().Get(settings, "shade")},
      water{assets.Colors().Get(settings, "water")},
      haze{assets.Colors().Get(settings, "haze")},
      shallows{assets.Colors().Get(settings, "shallows")},
      foam{assets.Colors().Get(settings, "foam")},
      glow{settings["glow"].As<float>()} {}

Light::Light(const DataTree& settings, Assets& assets)
    : color{assets.Colors().Get(settings, "color")}, intensity{settings.Get("intensity", 0.f)} {}

// The words for the kinds are matched to the enum here, so a new kind needs its word in this list.
Particles::Particles(const DataTree& settings, Assets& assets)
    : kind{settings.Choose<Kind>("kind",
                                 {{"streak", Kind::Streak}, {"ring", Kind::Ring}, {"flake", Kind::Flake}})},
      count{settings["count"].As<int>()},
      color{assets.Colors().Get(settings, "color")},
      size{settings["size"].As<float>()},
      seconds{settings["seconds"].As<float>()} {}

// The lowest float as floor cuts nothing off, since no height lies below it; numeric_limits' min
// would be a tiny positive number and cut at about zero.
Still::Still(const DataTree& settings)
    : angles{settings["turn"].As<Vec3>()},
      floor{settings.Get("floor", std::numeric_limits<float>::lowest())},
      centre{settings.Get("centre", Vec3{0})},
      frame{settings.Get("frame", Vec2{0})},
      corner{settings.Get("corner", 0.f)} {}

// Ties each name to its type; a new render component needs its own line here.
void RegisterRenderComponents(Assets& assets) {
    assets.Register<Mesh>("Mesh");
    assets.Register<Shadow>("Shadow");
    assets.Register<Sprite>("Sprite");
    assets.Register<Sky>("Sky");
    assets.Register<Light>("Light");
    assets.Register<Bloom>("Bloom");
    assets.Register<Water>("Water");
    assets.Register<Shore>("Shore");
    assets.Register<Particles>("Particles");
    assets.Register<Still>("Still");
}

}  // namespace qm
