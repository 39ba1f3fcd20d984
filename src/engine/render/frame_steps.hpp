#pragma once

#include <algorithm>
#include <limits>

namespace qm {

/// How far a frame's drawing goes. One that is seen takes every step. One that nothing of shows, as while
/// the interface covers the screen, goes one step further than any frame before it. The driver prepares a
/// program for each way in which it is used when it is first drawn with it, which on a first launch can
/// take a fifth of a second each; so that work is spread over such frames instead of falling on the first
/// one that is seen.
class FrameSteps {
public:
    void BeginSeen() { Begin(std::numeric_limits<int>::max()); }
    void BeginUnseen() { Begin(reached_ + 1); }

    /// Whether the frame goes on to its next step.
    [[nodiscard]] bool Take() {
        if (taken_ == allowed_) {
            isCut_ = true;
            return false;
        }
        reached_ = std::max(reached_, ++taken_);
        return true;
    }

    /// Whether a frame has taken every step.
    [[nodiscard]] bool AreAllTaken() const { return isDone_; }

    void End() { isDone_ = isDone_ || !isCut_; }

private:
    void Begin(int allowed) {
        allowed_ = allowed;
        taken_ = 0;
        isCut_ = false;
    }

    int reached_ = 0;
    int allowed_ = 0;
    int taken_ = 0;
    bool isCut_ = false;
    bool isDone_ = false;
};

/// Runs the parts in order for as long as `steps`, when given, lets the frame go on.
template <class... Parts>
void TakeSteps(FrameSteps* steps, const Parts&... parts) {
    (void)(... || ((steps && !steps->Take()) || (parts(), false)));
}

}  // namespace qm
