/*
 * Keeps one stop token per thread; a Scope swaps its own in and puts the former back when it ends.
 */
#include "engine/core/stopping.hpp"

#include <utility>

namespace qm::Stopping {
namespace {

thread_local std::stop_token current;

}  // namespace

Scope::Scope(std::stop_token token) : outer_{std::exchange(current, std::move(token))} {}

Scope::~Scope() {
    current = std::move(outer_);
}

void ThrowIfAsked() {
    if (current.stop_requested()) throw Stopped{};
}

}  // namespace qm::Stopping
