/*
 * Runs coroutines as tasks that belong to a node, resuming each when its wait is over. An awaited
 * Seconds or EndOfFrame writes the wait into the task, and the scheduler reads it there in one of
 * two passes per frame. BeginFrame must come before ResumeDue, since waits are measured against
 * the time and frame number it advances. A task ends when its routine finishes, it is stopped or
 * its node is destroyed.
 */
#include "engine/scene/routine.hpp"

namespace qm {

struct RoutineTask {
    Routine routine;
    Node owner;
    // The frame to resume, which lies deeper than `routine` while a nested routine is waiting.
    std::coroutine_handle<> innermost;
    bool isOver = false;

    bool waitsForEndOfFrame = false;
    float waitSeconds = 0;
    double waitingSince = 0;
    std::int64_t waitingSinceFrame = 0;

    [[nodiscard]] bool IsRunning() const { return !isOver && owner; }
};

std::suspend_always Routine::promise_type::await_transform(Seconds wait) {
    task->innermost = Frame::from_promise(*this);
    task->waitsForEndOfFrame = false;
    task->waitSeconds = wait.value;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(EndOfFrame) {
    task->innermost = Frame::from_promise(*this);
    task->waitsForEndOfFrame = true;
    return {};
}

Routine::Nested Routine::promise_type::await_transform(const Routine& inner) {
    promise_type& promise = inner.frame_.promise();
    // Shares the task, so that a wait inside the nested routine is recorded where the scheduler
    // looks and resumes that routine directly.
    promise.task = task;
    promise.awaiter = Frame::from_promise(*this);
    return {{{}, inner.frame_}, &promise.failure};
}

bool RoutineHandle::IsRunning() const {
    const auto task = task_.lock();
    return task && task->IsRunning();
}

void RoutineHandle::Stop() const {
    // Only marks the task. A routine that stops itself runs on to its next wait and is then not
    // resumed; its task is removed at the end of a later pass.
    if (const auto task = task_.lock()) task->isOver = true;
}

RoutineHandle RoutineScheduler::Start(const Node& owner, Routine routine) {
    const Routine::Frame frame = routine.frame_;
    const auto task = std::make_shared<RoutineTask>(RoutineTask{std::move(routine), owner, frame});
    // Must be set before the first resume, because the waits write through it. The plain pointer
    // stays valid when the list grows, as the task has its own allocation.
    frame.promise().task = task.get();
    tasks_.push_back(task);
    Resume(*task);

    RoutineHandle handle;
    handle.task_ = task;
    return handle;
}

void RoutineScheduler::BeginFrame(float seconds) {
    time_ += seconds;
    ++frame_;
}

void RoutineScheduler::ResumeDue() {
    ResumeThose(false);
}

void RoutineScheduler::ResumeAtEndOfFrame() {
    ResumeThose(true);
}

void RoutineScheduler::Resume(RoutineTask& task) {
    // Noted before resuming, so that the next wait counts from now.
    task.waitingSince = time_;
    task.waitingSinceFrame = frame_;
    task.innermost.resume();

    const Routine::Frame outermost = task.routine.frame_;
    if (!outermost.done()) return;
    // Marked before a failure is rethrown, so that a finished coroutine is never resumed again.
    task.isOver = true;
    if (outermost.promise().failure) std::rethrow_exception(outermost.promise().failure);
}

void RoutineScheduler::ResumeThose(bool atEndOfFrame) {
    // Thirty frames of a thirtieth of a second are a second, however the floats round.
    constexpr double kRounding = 1e-5;

    // Routines started on the way have already had their turn.
    // NOLINTNEXTLINE(modernize-loop-convert): the list may grow meanwhile.
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
        RoutineTask& task = *tasks_[i];
        if (!task.IsRunning() || task.waitsForEndOfFrame != atEndOfFrame) continue;
        // The frame check makes even a wait of zero seconds last until the next frame: begun in
        // frame 5, it ends in frame 6.
        const bool hasWaited =
            task.waitingSinceFrame < frame_ && time_ - task.waitingSince + kRounding >= task.waitSeconds;
        // A wait for the end of the frame ignores both checks, so one begun in ResumeDue ends in
        // the same frame.
        if (atEndOfFrame || hasWaited) Resume(task);
    }
    // Removed only after the loop, which relies on the indices staying put.
    std::erase_if(tasks_, [](const auto& task) { return !task->IsRunning(); });
}

}  // namespace qm
