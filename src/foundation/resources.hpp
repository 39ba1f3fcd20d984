#pragma once

#include <string>
#include <string_view>

#include "engine/core/picture.hpp"
#include "engine/platform/audio_device.hpp"
#include "engine/scene/prefab.hpp"
#include "foundation/convert.hpp"

/// Resources: templates, pictures and sounds by name. An id stands for its member's name. A resource that
/// does not exist is no error until it is used.
namespace qm::Rs {

[[nodiscard]] Prefab Ld(std::string_view name);
[[nodiscard]] Picture LdImg(std::string_view name);
[[nodiscard]] Picture LdTtrImg(std::string_view name);
[[nodiscard]] Picture LdNoneImg();
[[nodiscard]] AudioClip LdAu(std::string_view name);

[[nodiscard]] Picture LdItemImg(NamedEnum auto itemId) {
    return LdImg("Item/" + Cvt::EnumToStr(itemId));
}

[[nodiscard]] Picture LdObjImg(NamedEnum auto objId) {
    return LdImg("Obj/" + Cvt::EnumToStr(objId));
}

[[nodiscard]] Prefab LdObjPrfb(NamedEnum auto objId) {
    return Ld("Obj/" + Cvt::EnumToStr(objId));
}

[[nodiscard]] Picture LdDrsImg(NamedEnum auto dressId) {
    return LdImg("Drs/" + Cvt::EnumToStr(dressId));
}

[[nodiscard]] Prefab LdDrsPrfb(NamedEnum auto dressId) {
    return Ld("Drs/" + Cvt::EnumToStr(dressId));
}

[[nodiscard]] Picture LdIcImg(NamedEnum auto helpIconId) {
    return LdImg("Ic/Ic" + Cvt::EnumToStr(helpIconId));
}

}  // namespace qm::Rs
