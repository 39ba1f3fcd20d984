/*
 * Sets up and tears down the one current run, which singletons and free functions reach through
 * Current. The constructor registers the component types by name, and the destructor empties the
 * world before it releases the owned objects.
 */
#include "foundation/run.hpp"

#include <stdexcept>

#include "build_settings.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/engine.hpp"
#include "foundation/application_events.hpp"
#include "foundation/routine_runner.hpp"

namespace qm {
namespace {

Run* current = nullptr;

std::string AsFolder(std::string address) {
    // "host/api" becomes "host/api/", so a path can be appended directly.
    if (!address.ends_with('/')) address += '/';
    return address;
}

}  // namespace

ServerAddresses ServerAddresses::OfBuild() {
    return {std::string{build::kServer}, std::string{build::kFallbackServer}};
}

Run::Run(Engine& engine, ServerAddresses servers)
    : engine_{engine}, servers_{AsFolder(std::move(servers.main)), AsFolder(std::move(servers.fallback))} {
    if (current) throw std::logic_error{"Another run is still under way"};
    engine.GetAssets().Register<Ic>("Ic");
    engine.GetAssets().Register<Ev>("Ev");
    // Set last: if a step above throws, no destructor runs to reset it.
    current = this;
}

Run::~Run() {
    // Cleared while the singletons still live, since ending nodes may use them.
    GetWorld().Clear();
    while (!owned_.empty()) {
        // Taken out first, since a destructor may reach a singleton and so add to the list.
        const auto newest = std::move(owned_.back());
        owned_.pop_back();
    }
    Log::SetEnabled(true);
    // Reset last, so that the destructors above can still call Current.
    current = nullptr;
}

Run& Run::Current() {
    if (!current) throw std::logic_error{"No run is under way"};
    return *current;
}

World& Run::GetWorld() const {
    return engine_.GetWorld();
}

Platform& Run::Host() const {
    return engine_.Host();
}

}  // namespace qm
