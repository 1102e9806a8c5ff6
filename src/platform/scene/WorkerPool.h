#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "platform/scene/Background.h"

namespace rz {

// The threads and the mailbox behind Background.h.
class WorkerPool {
public:
    // Shared with open work, which may outlive the engine on a thread of its own.
    struct Mailbox {
        std::mutex mutex;
        std::condition_variable changed;
        std::multimap<std::uint64_t, Action> results;
        std::uint64_t lastTicket = 0;
        int open = 0;
    };

    ~WorkerPool() { Stop(); }

    void Run(Action job);
    void Deliver();
    // False if work is still open after that long.
    bool WaitUntilIdle(double seconds);
    // Whether work is open or a result is waiting.
    bool IsBusy();
    // Waits for the jobs that are running or queued, and drops their results.
    void Stop();

    const std::shared_ptr<Mailbox> mailbox = std::make_shared<Mailbox>();

private:
    void Work();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<Action> _jobs;
    std::vector<std::thread> _threads;
    bool _stopping = false;
};

} // namespace rz
