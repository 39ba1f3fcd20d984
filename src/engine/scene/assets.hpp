#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "engine/core/data_expansion.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/palette.hpp"
#include "engine/scene/prefab.hpp"
#include "engine/scene/source_prefetch.hpp"

namespace qm {

/// The asset folder, and the kinds of component that its files may name. A scene or template is a YAML
/// tree of nodes: `name`, `active`, `at`, `turn`, `scale` and `children` describe the node, and every
/// other key is a component with its settings, among which `enabled` is common to all.
class Assets {
public:
    explicit Assets(std::filesystem::path root);
    Assets(const Assets&) = delete;
    Assets& operator=(const Assets&) = delete;

    /// Begins reading all the folder's files on a thread of their own, for a launch that is about to need
    /// them; what is asked for meanwhile is read at once, as before.
    void PrefetchSources() { prefetch_ = std::make_unique<SourcePrefetch>(root_); }

    /// Lets files name a T. It is made once per mention, from (const DataTree&, Assets&), from
    /// (const DataTree&) or from nothing, and copied into each instance.
    template <class T>
    void Register(std::string name) {
        readers_[std::move(name)] = [](const DataTree& settings, Assets& assets) -> ComponentMaker {
            T prototype = Read<T>(settings, assets);
            if (settings.IsMap()) prototype.SetEnabled(settings.Get("enabled", true));
            return [prototype = std::move(prototype)] { return std::make_shared<T>(prototype); };
        };
    }

    /// The template in "<path>.yaml", or else the one that its folder's "_.yaml" makes from the
    /// parameter `name`. Each is read once.
    [[nodiscard]] Prefab LoadPrefab(const std::string& path);

    /// Where a resource's file would be: File("Au/SeBtn", ".ogg").
    [[nodiscard]] std::filesystem::path File(std::string_view path, std::string_view extension) const;
    /// From "Palette.yaml".
    [[nodiscard]] const Palette& Colors() const { return palette_; }

    /// The one default-made T that lives as long as these assets: fonts, say.
    template <class T>
    [[nodiscard]] T& Shared() {
        std::shared_ptr<void>& shared = shared_[typeid(T)];
        if (!shared) shared = std::make_shared<T>();
        return *static_cast<T*>(shared.get());
    }

private:
    template <class T>
    static T Read([[maybe_unused]] const DataTree& settings, [[maybe_unused]] Assets& assets) {
        if constexpr (std::is_constructible_v<T, const DataTree&, Assets&>) {
            return T{settings, assets};
        } else if constexpr (std::is_constructible_v<T, const DataTree&>) {
            return T{settings};
        } else {
            return T();
        }
    }

    [[nodiscard]] const DataTree* Source(const std::string& path);
    [[nodiscard]] Blueprint ReadNode(const DataTree& node);

    std::filesystem::path root_;
    Palette palette_;
    std::map<std::type_index, std::shared_ptr<void>> shared_;
    std::map<std::string, ComponentMaker (*)(const DataTree&, Assets&), std::less<>> readers_;
    std::map<std::string, DataTree> sources_;
    std::map<std::string, Prefab> prefabs_;
    std::unique_ptr<SourcePrefetch> prefetch_;  ///< Last, so that it stops before the rest goes.
};

}  // namespace qm
