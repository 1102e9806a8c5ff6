/*
 * Declares the state of a task and the scheduler that holds it; the list shares ownership of each
 * state, and an empty owner means that the task has ended.
 */
#pragma once

#include <optional>

#include "platform/scene/Routine.h"

namespace rz {

struct Task::State {
    Owner owner;
    Routine routine;
    // Set for a timed call.
    std::optional<std::string> callName;
    // Where to continue: the innermost waiting coroutine, not always the routine's own.
    std::coroutine_handle<> next;
    Wait wait;
    std::uint64_t waitingSinceFrame = 0;
};

// Owns and resumes the routines of Routine.h.
class Scheduler {
public:
    Task Start(Owner owner, Routine routine, std::optional<std::string> callName = {});
    void Resume(ResumePoint point);
    void Suspend(std::coroutine_handle<> waiting, Wait wait);
    void Clear();

    const std::vector<std::shared_ptr<Task::State>>& Tasks() const { return _tasks; }

private:
    void Advance(Task::State& task);

    std::vector<std::shared_ptr<Task::State>> _tasks;
    // Null while no routine runs.
    Task::State* _running = nullptr;
};

} // namespace rz
