#include "foundation/run.hpp"

#include <stdexcept>

#include "build_settings.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/engine.hpp"

namespace qm {
namespace {

Run* current = nullptr;

std::string AsFolder(std::string address) {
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
    current = this;
}

Run::~Run() {
    while (!owned_.empty()) {
        // Taken out first, since a destructor may reach a singleton and so add to the list.
        const auto newest = std::move(owned_.back());
        owned_.pop_back();
    }
    Log::SetEnabled(true);
    current = nullptr;
}

Run& Run::Current() {
    if (!current) throw std::logic_error{"No run is under way"};
    return *current;
}

Platform& Run::Host() const {
    return engine_.Host();
}

}  // namespace qm
