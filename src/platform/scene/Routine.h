#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "platform/core/Event.h"

namespace rz {

// Work spread over frames. Start one with StartRoutine, or `co_await` it from another. Take parameters by
// value: a reference would dangle at the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr exception;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        auto final_suspend() noexcept {
            struct ReturnToCaller : std::suspend_always {
                std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
                    return self.promise().caller;
                }
            };
            return ReturnToCaller();
        }
        void return_void() {}
        void unhandled_exception() { exception = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
        _frame.promise().caller = caller;
        return _frame;
    }
    void await_resume() const {
        if (_frame.promise().exception) std::rethrow_exception(_frame.promise().exception);
    }

private:
    friend class Scheduler;
    explicit Routine(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

    std::coroutine_handle<promise_type> _frame;
};

enum class ResumePoint { Frame, PhysicsStep, EndOfFrame };

// What a routine can `co_await`; made by the functions below.
struct [[nodiscard]] Wait {
    ResumePoint point = ResumePoint::Frame;
    double gameTime = 0;
    double unscaledTime = 0;
    std::function<bool()> condition;

    bool await_ready() const { return condition && condition(); }
    void await_suspend(std::coroutine_handle<> waiting);
    void await_resume() const {}
};

Wait NextFrame();
Wait PhysicsStep();
// After the frame was laid out and, if it is drawn, drawn.
Wait EndOfFrame();
Wait Seconds(double seconds);
Wait UnscaledSeconds(double seconds);
// Tested at once, and then every frame.
Wait Until(std::function<bool()> condition);

// Names a started routine or timed call. Dropping it stops nothing.
class Task {
public:
    struct State;

    Task() = default;
    explicit Task(std::weak_ptr<State> state) : _state(std::move(state)) {}

    bool IsRunning() const;
    void Stop() const;

private:
    std::weak_ptr<State> _state;
};

// Runs the routine up to its first wait. It goes on, whether or not the owner is active, until it ends, is
// stopped or its owner is destroyed. An exception is logged and ends it.
Task StartRoutine(Owner owner, Routine routine);
// For a lambda: keeps its captures alive for as long as it runs.
Task StartRoutine(Owner owner, std::function<Routine()> body);
void StopRoutines(Owner owner);

// Timed calls, in game time. `name` is what CancelCalls and HasCall look for; an empty one means any.
Task CallAfter(Owner owner, float seconds, Action action, std::string_view name = {});
Task CallEvery(Owner owner, float firstDelay, float interval, Action action, std::string_view name = {});
void CancelCalls(Owner owner, std::string_view name = {});
bool HasCall(Owner owner, std::string_view name = {});

} // namespace rz
