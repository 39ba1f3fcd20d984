#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/node.hpp"

namespace qm {

struct RoutineTask;

/// `co_await Seconds(1)`: goes on in the first later frame by which that much game time has passed.
struct Seconds {
    explicit Seconds(float duration) : value{duration} {}
    float value;
};

/// `co_await NextFrame()`.
struct NextFrame : Seconds {
    NextFrame() : Seconds{0} {}
};

/// `co_await EndOfFrame()`: goes on after the next drawing, before that frame's store commit.
struct EndOfFrame {};

/// Work that waits: a coroutine that does nothing until a scheduler starts it or another routine awaits
/// it. What an awaited routine throws reaches its awaiter. A routine takes its arguments by value, and a
/// capturing lambda is never one, since the captures would be gone by the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    /// Hands control to another coroutine, or back to the scheduler.
    struct Transfer : std::suspend_always {
        std::coroutine_handle<> target;
        [[nodiscard]] std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept {
            return target;
        }
    };

    struct Nested : Transfer {
        const std::exception_ptr* failure;
        void await_resume() const {
            if (*failure) std::rethrow_exception(*failure);
        }
    };

    struct promise_type {
        RoutineTask* task = nullptr;
        std::coroutine_handle<> awaiter = std::noop_coroutine();
        std::exception_ptr failure;

        Routine get_return_object() { return Routine{Frame::from_promise(*this)}; }
        std::suspend_always initial_suspend() { return {}; }
        Transfer final_suspend() noexcept { return {{}, awaiter}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        std::suspend_always await_transform(Seconds wait);
        std::suspend_always await_transform(EndOfFrame);
        Nested await_transform(const Routine& inner);
    };

    Routine(Routine&& other) noexcept : frame_{std::exchange(other.frame_, {})} {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (frame_) frame_.destroy();
    }

private:
    friend class RoutineScheduler;

    explicit Routine(Frame frame) : frame_{frame} {}

    Frame frame_;
};

/// A started routine. Stopping an empty or finished one does nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;

    [[nodiscard]] bool IsRunning() const;
    void Stop() const;

private:
    friend class RoutineScheduler;

    std::weak_ptr<RoutineTask> task_;
};

/// Runs a world's routines in the order they were started.
class RoutineScheduler {
public:
    /// Runs the routine up to its first wait. It ends quietly when `owner` is destroyed.
    RoutineHandle Start(const Node& owner, Routine routine);

    void BeginFrame(float seconds);
    void ResumeDue();
    void ResumeAtEndOfFrame();
    void Clear() { tasks_.clear(); }
    [[nodiscard]] std::size_t Count() const { return tasks_.size(); }

private:
    void Resume(RoutineTask& task);
    void ResumeThose(bool atEndOfFrame);

    std::vector<std::shared_ptr<RoutineTask>> tasks_;
    double time_ = 0;
    std::int64_t frame_ = 0;
};

}  // namespace qm
