/*
 * Runs coroutines as tasks, each tied to an owner. Start runs a routine up to its first wait;
 * awaiting a Wait stores the coroutine and the wait in the running task, and Resume continues the
 * tasks that are due at a given point of the frame. An empty owner is the one sign that a task has
 * ended, whether it finished, failed or was stopped. Such tasks are skipped at once but leave the
 * list only at the end of the frame.
 */
#include "platform/scene/Scheduler.h"

#include <algorithm>

#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"

namespace rz {
namespace {

// Thirty frames of 1/60 s must count as half a second.
constexpr double timeSlack = 1e-6;

bool IsDue(const Task::State& task, ResumePoint point) {
    const Wait& wait = task.wait;
    if (wait.point != point) return false;
    if (point != ResumePoint::Frame) return true;
    // A wait begun in frame 10 ends in frame 11 at the earliest, even Seconds(0). The condition
    // comes last, so it is asked only once the times have passed.
    return task.waitingSinceFrame < Time::FrameCount() && wait.gameTime <= Time::Now() + timeSlack &&
           wait.unscaledTime <= Time::UnscaledNow() + timeSlack && (!wait.condition || wait.condition());
}

bool IsCall(const Task::State& task, Owner owner, std::string_view name) {
    // An empty name matches all timed calls of the owner. Ended tasks are ruled out first, or an
    // empty owner would match them.
    return task.owner && task.owner == owner && task.callName && (name.empty() || *task.callName == name);
}

// The function is kept in this coroutine's frame, as a lambda's captures must outlive the routine
// that uses them.
Routine RunBody(std::function<Routine()> body) {
    co_await body();
}

Routine CallOnce(float seconds, Action action) {
    co_await Seconds(seconds);
    action();
}

Routine CallRepeatedly(float firstDelay, float interval, Action action) {
    // The next call is counted from when the last was due, so lateness does not add up: due at 1.0
    // and run at 1.016 with an interval of 0.5, the next is due at 1.5. After a stall until 3.0 it
    // is due at 3.0, and the missed calls are dropped.
    for (double due = Time::Now() + firstDelay;; due = std::max(due + interval, Time::Now())) {
        co_await Seconds(due - Time::Now());
        Guard(action);
    }
}

} // namespace

Task Scheduler::Start(Owner owner, Routine routine, std::optional<std::string> callName) {
    const auto task = std::make_shared<Task::State>(owner, std::move(routine), std::move(callName));
    task->next = task->routine._frame;
    _tasks.push_back(task);
    // Without an owner the routine never runs, and the task is swept at the end of the frame.
    if (owner) Advance(*task);
    return Task(task);
}

void Scheduler::Advance(Task::State& task) {
    // A routine may start another, which runs inside this call; the outer task must be the running
    // one again afterwards.
    Task::State* outer = std::exchange(_running, &task);
    task.next.resume();
    _running = outer;
    if (!task.routine._frame.done()) return;
    task.owner = nullptr;
    Guard([&] { task.routine.await_resume(); });
}

void Scheduler::Suspend(std::coroutine_handle<> waiting, Wait wait) {
    // The innermost coroutine, which may be one that the task's routine awaits. It relies on
    // _running, so a Wait can be awaited only within a task.
    _running->next = waiting;
    _running->wait = std::move(wait);
    _running->waitingSinceFrame = Time::FrameCount();
}

void Scheduler::Resume(ResumePoint point) {
    // Tasks started during the pass have already run to their first wait, so the count is taken
    // beforehand. Indexing survives the list growing.
    for (size_t i = 0, count = _tasks.size(); i < count; ++i) {
        Task::State& task = *_tasks[i];
        bool due = false;
        // A condition that throws ends its task. It may also stop the task, so the owner is
        // checked again below.
        if (task.owner && !Guard([&] { due = IsDue(task, point); })) task.owner = nullptr;
        if (due && task.owner) Advance(task);
    }
    if (point != ResumePoint::EndOfFrame) return;

    // Destroyed outside the list, as a routine's locals may start others when they go.
    std::vector<std::shared_ptr<Task::State>> ended;
    for (auto& task : _tasks) {
        // The move leaves a null pointer behind, which the erase below looks for.
        if (!task->owner) ended.push_back(std::move(task));
    }
    std::erase(_tasks, nullptr);
}

void Scheduler::Clear() {
    while (!_tasks.empty()) std::exchange(_tasks, {}).clear();
}

void Wait::await_suspend(std::coroutine_handle<> waiting) {
    Service<Scheduler>().Suspend(waiting, *this);
}

Wait NextFrame() {
    return {};
}

Wait PhysicsStep() {
    return {.point = ResumePoint::PhysicsStep};
}

Wait EndOfFrame() {
    return {.point = ResumePoint::EndOfFrame};
}

Wait Seconds(double seconds) {
    // The end is fixed when the wait is made, not when it is awaited.
    return {.gameTime = Time::Now() + seconds};
}

Wait UnscaledSeconds(double seconds) {
    return {.unscaledTime = Time::UnscaledNow() + seconds};
}

Wait Until(std::function<bool()> condition) {
    return {.condition = std::move(condition)};
}

bool Task::IsRunning() const {
    const auto state = _state.lock();
    return state && state->owner;
}

void Task::Stop() const {
    // A routine that stops itself still runs on to its next wait.
    if (const auto state = _state.lock()) state->owner = nullptr;
}

Task StartRoutine(Owner owner, Routine routine) {
    return Service<Scheduler>().Start(owner, std::move(routine));
}

Task StartRoutine(Owner owner, std::function<Routine()> body) {
    return StartRoutine(owner, RunBody(std::move(body)));
}

void StopRoutines(Owner owner) {
    for (const auto& task : Service<Scheduler>().Tasks()) {
        if (task->owner == owner && !task->callName) task->owner = nullptr;
    }
}

Task CallAfter(Owner owner, float seconds, Action action, std::string_view name) {
    // Even an empty name fills callName, which marks a timed call: CancelCalls finds it and
    // StopRoutines leaves it alone.
    return Service<Scheduler>().Start(owner, CallOnce(seconds, std::move(action)), std::string(name));
}

Task CallEvery(Owner owner, float firstDelay, float interval, Action action, std::string_view name) {
    return Service<Scheduler>().Start(owner, CallRepeatedly(firstDelay, interval, std::move(action)),
                                      std::string(name));
}

void CancelCalls(Owner owner, std::string_view name) {
    for (const auto& task : Service<Scheduler>().Tasks()) {
        // Only marks the task, so a call may cancel itself or others while Resume walks the list.
        if (IsCall(*task, owner, name)) task->owner = nullptr;
    }
}

bool HasCall(Owner owner, std::string_view name) {
    return std::ranges::any_of(Service<Scheduler>().Tasks(), [&](auto& task) { return IsCall(*task, owner, name); });
}

} // namespace rz
