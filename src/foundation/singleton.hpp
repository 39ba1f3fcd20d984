#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "foundation/run.hpp"

namespace qm {

/// The base of a manager: one instance for the run, made by its default constructor on first use.
template <class T>
class Singleton {
public:
    Singleton() = default;
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    /// The instance. Throws std::logic_error when reached from its own constructor.
    static T& Ins() { return ins_ ? *ins_ : Create(); }

private:
    struct Owner {
        T instance = T();

        ~Owner() { ins_ = nullptr; }
    };

    struct Construction {
        Construction() { isUnderConstruction_ = true; }
        ~Construction() { isUnderConstruction_ = false; }
    };

    static T& Create() {
        if (isUnderConstruction_) {
            throw std::logic_error{std::string{"A constructor reached its own Ins: "} + typeid(T).name()};
        }
        Run& run = Run::Current();
        const Construction construction;
        const auto owner = std::make_shared<Owner>();
        run.Own(owner);
        ins_ = &owner->instance;
        return *ins_;
    }

    // Only a short cut to what the run owns.
    static inline T* ins_ = nullptr;
    static inline bool isUnderConstruction_ = false;
};

}  // namespace qm
