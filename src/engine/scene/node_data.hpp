#pragma once

#include "engine/scene/node.hpp"

namespace qm {

/// What a Node handle points at; private to Node and World. It stays behind as a tombstone for as long
/// as a handle does.
struct NodeData : std::enable_shared_from_this<NodeData> {
    enum class State { Alive, Doomed, Destroyed, Missing };

    World* world = nullptr;
    NodeData* parent = nullptr;
    State state = State::Alive;
    bool isActive = true;
    bool isShown = true;
    bool isMatrixStale = true;

    Mat4 worldMatrix{1};
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};

    std::string name;  ///< Of a tombstone, its whole path.
    std::vector<Node> children;
    std::vector<std::shared_ptr<Component>> components;

    void InvalidateMatrix();
    /// Passes a change of `isActive` or of the parent down the tree and on to the components.
    void RefreshShown();
};

}  // namespace qm
