#pragma once

#include <algorithm>
#include <map>
#include <typeindex>
#include <vector>

#include "engine/scene/component.hpp"

namespace qm {

/// The live components of one kind, for a range-for. Components may be added during the loop; it does
/// not visit them.
template <class T>
class LiveComponents {
public:
    explicit LiveComponents(const std::vector<Component*>& all) : all_{&all}, end_{all.size()} { SkipIdle(); }

    [[nodiscard]] LiveComponents begin() const { return *this; }
    [[nodiscard]] std::default_sentinel_t end() const { return {}; }
    /// The first of them, or null.
    [[nodiscard]] T* First() const { return next_ < end_ ? &**this : nullptr; }

    T& operator*() const { return static_cast<T&>(*(*all_)[next_]); }
    bool operator==(std::default_sentinel_t) const { return next_ == end_; }
    void operator++() {
        ++next_;
        SkipIdle();
    }

private:
    void SkipIdle() {
        while (next_ < end_ && !(*all_)[next_]->IsLive()) ++next_;
    }

    const std::vector<Component*>* all_;
    std::size_t next_ = 0;
    std::size_t end_;
};

/// Lists a world's components by kind, in the order they were made, so that no frame walks the tree.
class ComponentIndex {
public:
    template <class T>
    [[nodiscard]] LiveComponents<T> Live() {
        const auto [entry, isNew] = kinds_.try_emplace(typeid(T));
        Kind& kind = entry->second;
        if (isNew) {
            kind.includes = [](const Component* component) {
                return dynamic_cast<const T*>(component) != nullptr;
            };
            std::copy_if(all_.begin(), all_.end(), std::back_inserter(kind.members), kind.includes);
        }
        return LiveComponents<T>{kind.members};
    }

    void Add(Component& component) {
        all_.push_back(&component);
        for (auto& [type, kind] : kinds_) {
            if (kind.includes(&component)) kind.members.push_back(&component);
        }
    }

    void DropDead() {
        const auto isDead = [](const Component* component) { return component->isDead_; };
        std::erase_if(all_, isDead);
        for (auto& [type, kind] : kinds_) std::erase_if(kind.members, isDead);
    }

private:
    struct Kind {
        bool (*includes)(const Component*) = nullptr;
        std::vector<Component*> members;
    };

    std::vector<Component*> all_;
    std::map<std::type_index, Kind> kinds_;
};

}  // namespace qm
