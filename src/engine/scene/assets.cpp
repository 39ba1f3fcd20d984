/*
 * Turns YAML files into prefabs and keeps both the parsed trees and the finished prefabs.
 * LoadPrefab finds a tree through Source, expands its includes and parameters, and has ReadNode
 * build the blueprint, with the registered readers making the components. A component type must be
 * registered before a file that names it is loaded.
 */
#include "engine/scene/assets.hpp"

#include "engine/scene/camera.hpp"

namespace qm {

Assets::Assets(std::filesystem::path root) : root_{std::move(root)} {
    // Read before anything else, so that Colors() is ready for component readers. Without the file
    // the palette keeps its defaults.
    if (const DataTree* colors = Source("Palette")) palette_ = Palette{*colors};

    Register<Camera>("Camera");
    Register<Collider>("Collider");
    Register<EventTrigger>("EventTrigger");
    Register<PanGesture>("PanGesture");
    Register<PinchGesture>("PinchGesture");
}

std::filesystem::path Assets::File(std::string_view path, std::string_view extension) const {
    // The extension is appended, not replaced, so a dot in the name survives: "a.b" becomes
    // "a.b.ogg".
    return root_ / std::string{path}.append(extension);
}

const DataTree* Assets::Source(const std::string& path) {
    if (const auto known = sources_.find(path); known != sources_.end()) return &known->second;
    const auto file = File(path, ".yaml");
    if (!std::filesystem::exists(file)) return nullptr;
    DataTree tree = prefetch_ ? prefetch_->Take(file) : DataTree::Load(file);
    // A map's entries stay put as it grows, so this pointer remains good while LoadPrefab loads
    // further files. Missing files are not remembered and are looked for again.
    return &sources_.emplace(path, std::move(tree)).first->second;
}

Prefab Assets::LoadPrefab(const std::string& path) {
    if (const auto known = prefabs_.find(path); known != prefabs_.end()) return known->second;

    const std::filesystem::path resource{path};
    const std::string name = resource.filename();
    Parameters parameters;
    const DataTree* source = Source(path);
    if (!source) {
        // "Props/Crate" without a file of its own falls back to "Props/_" with `name` set to
        // "Crate".
        source = Source(resource.parent_path() / "_");
        parameters["name"] = DataTree{.kind = DataTree::Kind::Scalar, .text = name};
    }
    if (!source) return {path, nullptr};

    const DataTree tree = Expand(*source, parameters, [this](const DataTree& use) -> const DataTree& {
        const DataTree* included = Source(use.As<std::string>());
        if (!included) use.Fail("there is no file '" + use.text + ".yaml'");
        return *included;
    });
    auto root = std::make_shared<Blueprint>(ReadNode(tree));
    // Must follow ReadNode, which marks the entries it uses as it goes.
    tree.CheckAllRead();
    if (root->name.empty()) root->name = name;
    return prefabs_[path] = {path, std::move(root)};
}

Blueprint Assets::ReadNode(const DataTree& node) {
    Blueprint blueprint{.name = node.Get<std::string>("name", ""),
                        .isActive = node.Get("active", true),
                        .position = node.Get("at", Vec3{0}),
                        .angles = node.Get("turn", Vec3{0}),
                        .scale = node.Get("scale", Vec3{1})};
    for (const DataTree& entry : node.items) {
        const auto reader = readers_.find(entry.key);
        // Keys with no reader, such as `at`, are passed over unmarked here. Components keep the
        // order they have in the file.
        if (reader == readers_.end()) continue;
        entry.wasRead = true;
        blueprint.components.push_back(reader->second(entry, *this));
    }
    if (const DataTree* children = node.Find("children")) {
        for (const DataTree& child : children->List()) blueprint.children.push_back(ReadNode(child));
    }
    return blueprint;
}

}  // namespace qm
