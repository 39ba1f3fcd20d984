#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.hpp"

namespace qm {

class Component;

using ComponentMaker = std::function<std::shared_ptr<Component>()>;

/// How to make one node and everything below it.
struct Blueprint {
    std::string name;
    bool isActive = true;
    Vec3 position{0};
    Vec3 angles{0};
    Vec3 scale{1};
    std::vector<ComponentMaker> components;
    std::vector<Blueprint> children;
};

/// A template of nodes, loaded from the assets. It is empty when its file does not exist, and
/// instantiating it then throws an error that names the path.
struct Prefab {
    std::string path;
    std::shared_ptr<const Blueprint> root;

    explicit operator bool() const { return root != nullptr; }
};

}  // namespace qm
