#pragma once

#include <memory>
#include <typeinfo>

#include "engine/core/date_time.hpp"
#include "engine/scene/node.hpp"

namespace qm {

/// One aspect of a node: how it looks, what a tap does, how it moves. A template's components are
/// copied into each instance, so a component is copyable and keeps its settings in plain members.
class Component : public std::enable_shared_from_this<Component> {
public:
    virtual ~Component() = default;

    [[nodiscard]] const Node& Owner() const { return owner_; }
    [[nodiscard]] World& GetWorld() const { return owner_.GetWorld(); }

    [[nodiscard]] bool IsEnabled() const { return isEnabled_; }
    void SetEnabled(bool isEnabled);
    /// Enabled, and on a node that is shown: only then is it drawn, hit or updated.
    [[nodiscard]] bool IsLive() const { return isLive_; }

    /// Takes it off its node in this frame's destruction step.
    void Destroy();

protected:
    /// Once, when its whole template or scene has been made, whether shown or not.
    virtual void Awake() {}
    /// Whenever it becomes live, and whenever that ends, destruction included.
    virtual void OnEnable() {}
    virtual void OnDisable() {}

private:
    friend class Node;
    friend class World;
    friend class ComponentIndex;
    friend struct NodeData;

    void Wake();
    void RefreshLive();

    Node owner_;
    bool isEnabled_ = true;
    bool isAwake_ = false;
    bool isLive_ = false;
    bool isDead_ = false;
};

/// A component that takes part in the frame and hears the application's notices while it is live.
class Behaviour : public Component {
protected:
    /// Once, before its first update.
    virtual void Start() {}
    virtual void Update(float /*seconds*/) {}
    virtual void OnPause(bool /*isPaused*/) {}
    /// The machine has slept, which unlike a pause is known only afterwards.
    virtual void OnSlept(TimeSpan /*span*/) {}
    virtual void OnQuit() {}

private:
    friend class World;

    bool hasStarted_ = false;
};

[[noreturn]] void ThrowMissingComponent(const Node& owner, const std::type_info& type);

/// A handle to a component. Using an empty or destroyed one throws a SceneError that names the path.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T& component)  // NOLINT(google-explicit-constructor)
        : owner_{component.Owner()}, life_{component.weak_from_this()}, component_{&component} {}

    explicit operator bool() const { return !life_.expired(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (life_.expired()) ThrowMissingComponent(owner_, typeid(T));
        return *component_;
    }

private:
    friend class Node;

    explicit Ref(Node searched) : owner_{std::move(searched)} {}

    Node owner_;
    std::weak_ptr<const Component> life_;
    T* component_ = nullptr;
};

template <class T>
Ref<T> Node::Get() const {
    if (*this) {
        for (const auto& component : Components()) {
            if (auto* found = dynamic_cast<T*>(component.get())) return Ref<T>{*found};
        }
    }
    return Ref<T>{*this};
}

template <class T, class... Arguments>
Ref<T> Node::Add(Arguments&&... arguments) const {
    const auto component = std::make_shared<T>(std::forward<Arguments>(arguments)...);
    Attach(component);
    return Ref<T>{*component};
}

}  // namespace qm
