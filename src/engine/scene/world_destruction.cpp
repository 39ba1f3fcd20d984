// Destruction waits for its step of the frame, so that no code runs on in a component that has gone.

#include <algorithm>

#include "engine/scene/node_data.hpp"
#include "engine/scene/world.hpp"

namespace qm {

void World::Condemn(const Node& node, float delay) {
    // Without a delay the node is marked at once, though it stays in the tree until
    // DestroyCondemned; a delayed one is not marked here.
    if (delay <= 0) node.Living().state = NodeData::State::Doomed;
    condemnedNodes_.push_back({node, time_ + delay});
}

void World::Condemn(Component& component) {
    condemnedComponents_.emplace_back(component);
}

void World::DestroyCondemned() {
    // The list is swapped out first: what is condemned meanwhile goes into the fresh list and
    // waits for the next call.
    for (const Ref<Component>& condemned : std::exchange(condemnedComponents_, {})) {
        // A component condemned twice is already dead at its second turn.
        if (!condemned || condemned->isDead_) continue;
        const auto component = condemned->shared_from_this();
        tweens_.Kill(*component);
        Bury(component);
        std::erase(component->owner_.Living().components, component);
    }
    for (Sentence& sentence : std::exchange(condemnedNodes_, {})) {
        if (!sentence.node) continue;
        if (sentence.time > time_) {
            // Not due yet: a delay of 2 given at time 10 comes back here until time_ reaches 12.
            condemnedNodes_.push_back(std::move(sentence));
            continue;
        }
        NodeData& node = sentence.node.Living();
        // Bury clears the parent link, so the node has to leave its parent's list first.
        std::erase(ChildrenOf(node.parent), sentence.node);
        Bury(node);
    }
    ReleaseBuried();
}

void World::Clear() {
    routines_.Clear();
    tweens_.Clear();
    for (const Node& root : std::exchange(roots_, {})) Bury(root.Living());
    condemnedNodes_.clear();
    condemnedComponents_.clear();
    ReleaseBuried();
}

void World::Bury(NodeData& node) {
    for (const auto& component : node.components) Bury(component);
    for (const Node& child : node.children) Bury(child.Living());
    // Taken while the parent link still stands, so the destroyed node keeps its full path as its
    // name.
    node.name = Node{node.shared_from_this()}.Path();
    node.state = NodeData::State::Destroyed;
    node.parent = nullptr;
    node.components.clear();
    node.children.clear();
    --nodeCount_;
}

void World::Bury(const std::shared_ptr<Component>& component) {
    component->isDead_ = true;
    component->RefreshLive();
    buried_.push_back(component);
}

void World::ReleaseBuried() {
    if (buried_.empty()) return;
    // The index lets go of the dead before the pointers that kept them alive are released.
    index_.DropDead();
    buried_.clear();
}

}  // namespace qm
