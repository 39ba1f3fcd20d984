#pragma once

#include <memory>

namespace qm {

template <auto Release>
struct ReleaseWith {
    void operator()(auto* handle) const { Release(handle); }
};

/// Owns a handle of a C library: `CHandle<SDL_Window, SDL_DestroyWindow>`.
template <class T, auto Release>
using CHandle = std::unique_ptr<T, ReleaseWith<Release>>;

}  // namespace qm
