/*
 * Implements the scene tree behind the node handles. Calls that need a living object go through
 * Living, which turns misuse into an error naming the path. Changes to placement only mark
 * matrices as stale, and WorldMatrix recomputes them on demand. Changes to activity or parent are
 * pushed down at once, because components must hear when they become live or cease to be.
 */
#include "engine/scene/node.hpp"

#include <algorithm>

#include "engine/scene/node_data.hpp"
#include "engine/scene/world.hpp"

namespace qm {

void NodeData::InvalidateMatrix() {
    // This holds because WorldMatrix refreshes the parents first: a fresh node never sits below a
    // stale one.
    if (isMatrixStale) return;  // Then so is everything below.
    isMatrixStale = true;
    for (const Node& child : children) child.data_->InvalidateMatrix();
}

void NodeData::RefreshShown() {
    const bool shown = isActive && (!parent || parent->isShown);
    if (shown == isShown) return;
    // Set before the components are told, since they read it through their owner's IsShown.
    isShown = shown;
    // By index: a component that wakes may add components or children.
    for (std::size_t i = 0; i < components.size(); ++i) components[i]->RefreshLive();     // NOLINT
    for (std::size_t i = 0; i < children.size(); ++i) children[i].data_->RefreshShown();  // NOLINT
}

Node Node::Missing(std::string path) {
    auto data = std::make_shared<NodeData>();
    data->state = NodeData::State::Missing;
    // The whole path serves as the name; with no parent above it, Path returns it unchanged.
    data->name = std::move(path);
    return Node{std::move(data)};
}

Node::operator bool() const {
    // Relies on the order of the states: Alive and Doomed come before Destroyed and Missing. A
    // doomed node can still be used.
    return data_ && data_->state <= NodeData::State::Doomed;
}

NodeData& Node::Living() const {
    if (*this) return *data_;
    if (!data_) throw SceneError{"An empty node was used"};
    const bool isMissing = data_->state == NodeData::State::Missing;
    throw SceneError{"Node '" + Path() + (isMissing ? "' does not exist" : "' has been destroyed")};
}

World& Node::GetWorld() const {
    return *Living().world;
}

const std::string& Node::Name() const {
    return Living().name;
}

void Node::SetName(std::string name) const {
    Living().name = std::move(name);
}

// Does not go through Living, which itself needs the path of dead nodes for its message.
std::string Node::Path() const {
    if (!data_) return {};
    std::string path = data_->name;
    for (const NodeData* above = data_->parent; above; above = above->parent)
        path.insert(0, above->name + '/');
    return path;
}

Node Node::Parent() const {
    NodeData* parent = Living().parent;
    return parent ? Node{parent->shared_from_this()} : Node{};
}

void Node::SetParent(const Node& parent) const {
    NodeData& data = Living();
    // An empty handle means the root level, but a destroyed or missing one throws here, before the
    // tree has been touched.
    NodeData* adopter = parent.data_ ? &parent.Living() : nullptr;
    const Node self = *this;  // `this` may be the very element that is erased.
    // Erasing and appending also applies when the parent stays the same: the node then becomes its
    // last child.
    std::erase(data.world->ChildrenOf(data.parent), self);
    data.world->ChildrenOf(adopter).push_back(self);
    data.parent = adopter;
    data.InvalidateMatrix();
    data.RefreshShown();
}

const std::vector<Node>& Node::Children() const {
    return Living().children;
}

// Follows one name per round: "arm/hand" looks for "arm", then for "hand" among its children.
// Among siblings of the same name the first is taken, with no return to the others if the rest of
// the path fails there.
Node Node::Find(std::string_view path) const {
    const Node* node = this;
    for (std::string_view rest = path;;) {
        const std::size_t slash = rest.find('/');
        const auto& children = node->Children();
        const auto child = std::ranges::find(children, rest.substr(0, slash), &Node::Name);
        // Names the full path that was asked for, not just the step that failed, so that a later
        // use of the handle reports it.
        if (child == children.end()) return Missing(Path().append("/").append(path));
        if (slash == std::string_view::npos) return *child;
        node = &*child;
        rest.remove_prefix(slash + 1);
    }
}

bool Node::IsActive() const {
    return Living().isActive;
}

bool Node::IsShown() const {
    return Living().isShown;
}

void Node::SetActive(bool isActive) const {
    Living().isActive = isActive;
    data_->RefreshShown();
}

Vec3 Node::LocalPosition() const {
    return Living().position;
}

Quat Node::LocalRotation() const {
    return Living().rotation;
}

Vec3 Node::LocalScale() const {
    return Living().scale;
}

void Node::SetLocalPosition(Vec3 position) const {
    Living().position = position;
    data_->InvalidateMatrix();
}

void Node::SetLocalRotation(Quat rotation) const {
    // Keeps rounding errors from building up over repeated calls of Rotate.
    Living().rotation = glm::normalize(rotation);
    data_->InvalidateMatrix();
}

void Node::SetLocalScale(Vec3 scale) const {
    Living().scale = scale;
    data_->InvalidateMatrix();
}

// The reference points into the node's own data, so a recalculation after a later move changes
// what it shows; copy it to keep a value.
const Mat4& Node::WorldMatrix() const {
    NodeData& data = Living();
    if (data.isMatrixStale) {
        const Mat4 local = Compose(data.position, data.rotation, data.scale);
        // The recursion brings all stale ancestors up to date on the way.
        data.worldMatrix = data.parent ? Parent().WorldMatrix() * local : local;
        data.isMatrixStale = false;
    }
    return data.worldMatrix;
}

Vec3 Node::Position() const {
    return Vec3{WorldMatrix()[3]};
}

// Multiplies the rotations up the tree instead of extracting one from the matrix, where scale is
// mixed in.
Quat Node::Rotation() const {
    const Node parent = Parent();
    return parent ? parent.Rotation() * LocalRotation() : LocalRotation();
}

void Node::SetPosition(Vec3 position) const {
    const Node parent = Parent();
    // Under an unrotated parent at x 10 with scale 2, world x 14 becomes local x 2.
    SetLocalPosition(parent ? TransformPoint(glm::inverse(parent.WorldMatrix()), position) : position);
}

void Node::SetRotation(Quat rotation) const {
    const Node parent = Parent();
    SetLocalRotation(parent ? glm::inverse(parent.Rotation()) * rotation : rotation);
}

void Node::Rotate(Vec3 degrees) const {
    SetLocalRotation(LocalRotation() * FromEuler(degrees));
}

const std::vector<std::shared_ptr<Component>>& Node::Components() const {
    return Living().components;
}

void Node::Attach(std::shared_ptr<Component> component) const {
    // Taken before the pointer is moved away. Waking has to follow the adoption, because it asks
    // the owner whether it is shown.
    Component& added = *component;
    GetWorld().Adopt(*this, std::move(component));
    added.Wake();
}

void Node::Destroy(float delay) const {
    GetWorld().Condemn(*this, delay);
}

bool Node::IsDoomed() const {
    return Living().state == NodeData::State::Doomed;
}

}  // namespace qm
