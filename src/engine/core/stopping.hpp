#pragma once

#include <cstddef>
#include <exception>
#include <stop_token>

namespace qm {

/// Thrown out of work on a thread whose owner has asked it to give up.
class Stopped : public std::exception {
public:
    [[nodiscard]] const char* what() const noexcept override { return "The work was asked to stop"; }
};

/// Long work on a thread of its own, that its owner may stop: the loops of that work ask `ThrowIfAsked`
/// often enough that a stop is heard within a few milliseconds, but for single steps that no loop of the game
/// divides: growing, copying or freeing a text or a parsed list of tens of MiB takes tens of milliseconds.
/// Elsewhere, as on the main thread, nothing is ever asked to stop.
namespace Stopping {

/// For as long as it lives, `ThrowIfAsked` on this thread throws once `token` is asked to stop.
class Scope {
public:
    explicit Scope(std::stop_token token);
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope();

private:
    std::stop_token outer_;
};

/// Throws Stopped when the work of this thread has been asked to stop.
void ThrowIfAsked();

/// How often a long loop looks: every so many of its steps (ids, keys, values), or bytes of a text. Looking
/// at each of millions would cost.
inline constexpr std::size_t kStepsBetweenLooks = 4096;
inline constexpr std::size_t kBytesBetweenLooks = std::size_t{1} << 16;

/// At step `step` of a long loop, counted from 0: looks once every `kStepsBetweenLooks` steps.
inline void ThrowIfAskedAt(std::size_t step) {
    if (step % kStepsBetweenLooks == 0) ThrowIfAsked();
}

}  // namespace Stopping
}  // namespace qm
