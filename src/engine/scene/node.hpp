#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"

namespace qm {

class Component;
class World;
struct NodeData;
template <class T>
class Ref;

/// The use of a node or component that was never there or has been destroyed.
struct SceneError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A handle to one named object of the scene: a place in the tree, a transform and components.
/// Copies share the object. Using an empty or destroyed handle throws a SceneError that names the path.
class Node {
public:
    Node() = default;

    /// Whether there is a living object behind the handle.
    explicit operator bool() const;
    bool operator==(const Node&) const = default;

    [[nodiscard]] World& GetWorld() const;
    [[nodiscard]] const std::string& Name() const;
    void SetName(std::string name) const;
    /// The names from the root down, joined by "/". Works on any handle.
    [[nodiscard]] std::string Path() const;

    [[nodiscard]] Node Parent() const;
    /// Becomes the last child, or a root for an empty parent, keeping its local placement.
    void SetParent(const Node& parent) const;
    /// The live list: copy it before adding, moving or detaching children in a loop.
    [[nodiscard]] const std::vector<Node>& Children() const;
    /// The descendant at a path of names, shown or not; an empty handle when there is none.
    [[nodiscard]] Node Find(std::string_view path) const;

    /// Its own switch.
    [[nodiscard]] bool IsActive() const;
    /// Its own switch and those of all its ancestors.
    [[nodiscard]] bool IsShown() const;
    void SetActive(bool isActive) const;

    [[nodiscard]] Vec3 LocalPosition() const;
    [[nodiscard]] Quat LocalRotation() const;
    [[nodiscard]] Vec3 LocalScale() const;
    void SetLocalPosition(Vec3 position) const;
    void SetLocalRotation(Quat rotation) const;
    void SetLocalScale(Vec3 scale) const;

    [[nodiscard]] const Mat4& WorldMatrix() const;
    [[nodiscard]] Vec3 Position() const;
    [[nodiscard]] Quat Rotation() const;
    void SetPosition(Vec3 position) const;
    void SetRotation(Quat rotation) const;
    /// Turns further about its own axes.
    void Rotate(Vec3 degrees) const;

    /// The first component that is a T; an empty handle when there is none.
    template <class T>
    [[nodiscard]] Ref<T> Get() const;
    template <class T, class... Arguments>
    Ref<T> Add(Arguments&&... arguments) const;
    [[nodiscard]] const std::vector<std::shared_ptr<Component>>& Components() const;

    /// Destroys it and all below it, in this frame's destruction step or `delay` seconds later.
    void Destroy(float delay = 0) const;
    /// Whether it will be destroyed in this frame.
    [[nodiscard]] bool IsDoomed() const;

private:
    friend class World;
    friend struct NodeData;

    explicit Node(std::shared_ptr<NodeData> data) : data_{std::move(data)} {}
    static Node Missing(std::string path);

    [[nodiscard]] NodeData& Living() const;
    void Attach(std::shared_ptr<Component> component) const;

    std::shared_ptr<NodeData> data_;
};

}  // namespace qm
