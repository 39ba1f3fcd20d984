#pragma once

#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace qm {

class Engine;
class Platform;
class World;

/// The base addresses of the game server, each ending in "/".
struct ServerAddresses {
    std::string main;
    std::string fallback;

    /// As the build was configured.
    [[nodiscard]] static ServerAddresses OfBuild();
};

/// One run of the game, from launch to quit. It owns every Singleton, so nothing is left behind when it ends
/// and the same process can launch again. There is at most one at a time.
class Run {
public:
    explicit Run(Engine& engine, ServerAddresses servers = ServerAddresses::OfBuild());
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;
    /// Ends the scene, then the singletons, newest first.
    ~Run();

    /// Throws std::logic_error when no run is under way.
    [[nodiscard]] static Run& Current();

    [[nodiscard]] Engine& GetEngine() const { return engine_; }
    [[nodiscard]] World& GetWorld() const;
    [[nodiscard]] Platform& Host() const;
    [[nodiscard]] const ServerAddresses& Servers() const { return servers_; }

    /// Installs the object through which a lower layer calls upward. It must outlive the run's last frame.
    template <class Listener>
    static void Provide(std::type_identity_t<Listener>& listener) {
        Current().listeners_[typeid(Listener)] = &listener;
    }

    /// Null when none was provided.
    template <class Listener>
    [[nodiscard]] static Listener* Find() {
        const auto& listeners = Current().listeners_;
        const auto found = listeners.find(typeid(Listener));
        return found == listeners.end() ? nullptr : std::any_cast<Listener*>(found->second);
    }

    /// Throws std::logic_error when none was provided.
    template <class Listener>
    [[nodiscard]] static Listener& Require() {
        Listener* listener = Find<Listener>();
        if (!listener) throw std::logic_error{std::string{"The run has no "} + typeid(Listener).name()};
        return *listener;
    }

    /// Keeps an object alive until the run ends.
    void Own(std::shared_ptr<void> object) { owned_.push_back(std::move(object)); }

private:
    Engine& engine_;
    ServerAddresses servers_;
    std::unordered_map<std::type_index, std::any> listeners_;
    std::vector<std::shared_ptr<void>> owned_;
};

}  // namespace qm
