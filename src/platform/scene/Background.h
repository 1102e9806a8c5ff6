#pragma once

#include <memory>
#include <optional>

#include "platform/core/Event.h"

namespace rz {

// Work that another thread is doing for the main thread. While one is open a script's clock stands still, and
// results that are ready together arrive in the order in which they were begun.
class PendingWork {
public:
    // On the main thread.
    PendingWork();

    // From any thread: `result` runs on the main thread, in the next frame. Post leaves the work open, for
    // progress; dropping the last copy ends it too.
    void Post(Action result) const;
    void Finish(Action result) const;

private:
    struct State;
    std::shared_ptr<State> _state;
};

// Runs on a worker thread. The job must not read a Ref or touch the scene.
void RunOnWorker(Action job);

// Runs `work` on a worker, then hands its result to `done`, or the message of what it threw to `failed`, on the
// main thread and only if the owner still lives. Without `failed` the message is logged as an error.
template <class Work, class Done>
void RunInBackground(Owner owner, Work work, Done done, std::function<void(const std::string&)> failed = {}) {
    using Result = std::invoke_result_t<Work&>;
    RunOnWorker([pending = PendingWork(), owner, work = std::move(work), done = std::move(done),
                 failed = std::move(failed)]() mutable {
        Action deliver;
        try {
            if constexpr (std::is_void_v<Result>) {
                work();
            } else {
                deliver = [result = std::make_shared<Result>(work()), done = std::move(done)]() mutable {
                    done(std::move(*result));
                };
            }
        } catch (const std::exception& exception) {
            deliver = [message = std::string(exception.what()), failed = std::move(failed)] {
                if (!failed) throw Error("{}", message);
                failed(message);
            };
        }
        if constexpr (std::is_void_v<Result>) {
            if (!deliver) deliver = std::move(done);
        }
        pending.Finish(Owned(owner, std::move(deliver)));
    });
}

} // namespace rz
