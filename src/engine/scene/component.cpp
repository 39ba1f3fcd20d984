/*
 * Keeps a component's live state in step with its own switch and its node's visibility, and calls
 * its hooks only when that state changes.
 */
#include "engine/scene/component.hpp"

#include <cstdlib>

#include <cxxabi.h>

#include "engine/scene/world.hpp"

namespace qm {

void Component::SetEnabled(bool isEnabled) {
    isEnabled_ = isEnabled;
    RefreshLive();
}

void Component::Destroy() {
    GetWorld().Condemn(*this);
}

void Component::Wake() {
    // Runs before the flag is set, so a SetEnabled inside Awake cannot trigger OnEnable early.
    Awake();
    isAwake_ = true;
    RefreshLive();
}

void Component::RefreshLive() {
    const bool isLive = isAwake_ && isEnabled_ && !isDead_ && owner_.IsShown();
    if (isLive == isLive_) return;
    // Stored before the hook runs, so that a nested refresh sees the new state.
    isLive_ = isLive;
    isLive ? OnEnable() : OnDisable();
}

void ThrowMissingComponent(const Node& owner, const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name{
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free};
    throw SceneError{std::string{"There is no "} + (name ? name.get() : type.name()) + " on " +
                     (owner ? "node '" : "the missing node '") + owner.Path() + "'"};
}

}  // namespace qm
