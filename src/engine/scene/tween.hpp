#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/action.hpp"
#include "engine/scene/component.hpp"

namespace qm {

enum class Ease { OutQuad, Linear };
enum class LoopType { Yoyo, Restart };

/// A change over time.
struct Motion {
    static constexpr int kEndless = -1;

    float seconds = 0;                 ///< Of one loop.
    std::function<void(float)> apply;  ///< Takes the eased progress, from 0 to exactly 1.
    Action onComplete;
    int loops = 1;
    LoopType loopType = LoopType::Yoyo;
    Ease ease = Ease::OutQuad;
};

struct TweenState;

/// A started motion. Killing an empty or finished one does nothing.
class Tween {
public:
    Tween() = default;

    [[nodiscard]] bool IsPlaying() const;
    /// Stops it where it stands, without its completion action.
    void Kill() const;

private:
    friend class Tweener;

    std::weak_ptr<TweenState> state_;
};

/// Plays a world's tweens in the order they were started, so the latest on a value wins. A tween ends
/// with its target, without its completion action; `apply` may therefore hold the target by reference.
class Tweener {
public:
    Tween Start(const Node& target, Motion motion);
    Tween Start(const Component& target, Motion motion);
    void Kill(const Node& target);
    void Kill(const Component& target);

    void Advance(float seconds);
    void Clear() { tweens_.clear(); }
    [[nodiscard]] std::size_t Count() const { return tweens_.size(); }

private:
    Tween Start(const Node& node, const Component* component, Motion motion);
    void Kill(const Node& node, const Component* component);

    std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace qm
