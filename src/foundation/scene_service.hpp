#pragma once

#include "engine/scene/component.hpp"
#include "foundation/singleton.hpp"

namespace qm {

/// The base of a component that each scene carries one of, and that any code can reach.
template <class T>
class SceneService : public Behaviour {
public:
    /// The one that woke last. Throws SceneError when its scene has ended or none has woken.
    static T& Ins() { return *Latest::Ins().service; }

protected:
    void Awake() override { Latest::Ins().service = static_cast<T&>(*this); }

private:
    struct Latest : Singleton<Latest> {
        Ref<T> service;
    };
};

}  // namespace qm
