/*
 * Moves running motions forward by the seconds of a frame and passes their eased progress to
 * `apply`. Tweener owns the states in starting order, while a Tween holds a weak reference that
 * runs out when the state is dropped. Killing only sets isOver; ended states leave the list at the
 * end of Advance, so an action may kill tweens while the loop is running.
 */
#include "engine/scene/tween.hpp"

#include <cmath>

namespace qm {

struct TweenState {
    Node node;
    const Component* component;  ///< Null when the node itself is the target.
    Motion motion;
    double elapsed = 0;
    bool isOver = false;

    [[nodiscard]] bool IsPlaying() const { return !isOver && node; }
};

namespace {

void Apply(const Motion& motion, double loop, double fraction) {
    // Counting from loop 0, the odd loops of a Yoyo go from 1 back to 0.
    const bool runsBackwards = motion.loopType == LoopType::Yoyo && std::fmod(loop, 2) != 0;
    const auto progress = static_cast<float>(runsBackwards ? 1 - fraction : fraction);
    // OutQuad starts fast and slows down: halfway, 0.5 * 1.5 gives 0.75.
    motion.apply(motion.ease == Ease::OutQuad ? progress * (2 - progress) : progress);
}

void Play(TweenState& tween, float seconds) {
    const Motion& motion = tween.motion;
    tween.elapsed += seconds;
    const bool isFinished =
        motion.loops != Motion::kEndless && tween.elapsed >= motion.seconds * motion.loops;
    if (isFinished || motion.seconds <= 0) {
        tween.isOver = true;
        // Lands on the exact last value however late the frame is: one loop ends at 1, two Yoyo
        // loops end at 0, as loop 1 runs backwards.
        Apply(motion, motion.loops - 1, 1);
        CallIfSet(motion.onComplete);
    } else {
        double loop = 0;
        // With loops of 2 seconds, 5 seconds give 2.5: loop 2, fraction 0.5.
        const double fraction = std::modf(tween.elapsed / motion.seconds, &loop);
        Apply(motion, loop, fraction);
    }
}

}  // namespace

bool Tween::IsPlaying() const {
    const auto state = state_.lock();
    return state && state->IsPlaying();
}

void Tween::Kill() const {
    if (const auto state = state_.lock()) state->isOver = true;
}

Tween Tweener::Start(const Node& target, Motion motion) {
    return Start(target, nullptr, std::move(motion));
}

Tween Tweener::Start(const Component& target, Motion motion) {
    return Start(target.Owner(), &target, std::move(motion));
}

Tween Tweener::Start(const Node& node, const Component* component, Motion motion) {
    Tween tween;
    tween.state_ =
        tweens_.emplace_back(std::make_shared<TweenState>(TweenState{node, component, std::move(motion)}));
    return tween;
}

void Tweener::Kill(const Node& target) {
    Kill(target, nullptr);
}

void Tweener::Kill(const Component& target) {
    Kill(target.Owner(), &target);
}

void Tweener::Kill(const Node& node, const Component* component) {
    for (const auto& tween : tweens_) {
        // A null component matches only tweens on the node itself, so those on its components play
        // on.
        if (tween->node == node && tween->component == component) tween->isOver = true;
    }
}

void Tweener::Advance(float seconds) {
    // A tween that a completion action starts begins with the next frame.
    // NOLINTNEXTLINE(modernize-loop-convert): the list may grow meanwhile.
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) {
        if (TweenState& tween = *tweens_[i]; tween.IsPlaying()) Play(tween, seconds);
    }
    std::erase_if(tweens_, [](const auto& tween) { return !tween->IsPlaying(); });
}

}  // namespace qm
