/*
 * Turns names into resource paths. Ld loads through the current run's assets, so it needs a run,
 * while the other functions only wrap a path.
 */
#include "foundation/resources.hpp"

#include "engine/platform/engine.hpp"
#include "foundation/format.hpp"
#include "foundation/run.hpp"

namespace qm::Rs {

Prefab Ld(std::string_view name) {
    return Run::Current().GetEngine().GetAssets().LoadPrefab(Format("Prfb/{0}", name));
}

Picture LdImg(std::string_view name) {
    return {Format("Img/{0}", name)};
}

Picture LdTtrImg(std::string_view name) {
    // "A" becomes "Img/Ttr/TtrA", as LdImg adds the outer folder.
    return LdImg(Format("Ttr/Ttr{0}", name));
}

Picture LdNoneImg() {
    return LdImg("None");
}

AudioClip LdAu(std::string_view name) {
    return {Format("Au/{0}", name)};
}

}  // namespace qm::Rs
