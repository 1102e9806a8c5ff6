/*
 * Runs jobs on a few worker threads and brings their results to the thread that calls Deliver. A
 * PendingWork takes a ticket from the mailbox when it is made and stays open until it is finished
 * or its last copy goes. The job queue and the mailbox have a mutex each, and neither is held
 * while a job or a result runs.
 */
#include "platform/scene/WorkerPool.h"

#include "platform/scene/Engine.h"

namespace rz {
namespace {

constexpr size_t threadCount = 3;

} // namespace

struct PendingWork::State {
    std::shared_ptr<WorkerPool::Mailbox> mailbox = Service<WorkerPool>().mailbox;
    std::uint64_t ticket = 0;
    bool open = true;

    State() {
        const std::scoped_lock lock(mailbox->mutex);
        // Tickets follow the order of creation, and the results are sorted by them: if 2 finishes
        // before 1 and both wait at the next Deliver, 1 still goes first.
        ticket = ++mailbox->lastTicket;
        ++mailbox->open;
    }

    // Work dropped without Finish is closed here, or WaitUntilIdle would wait for it in vain.
    // After Finish this does nothing.
    ~State() { Post({}, true); }

    void Post(Action result, bool last) {
        const std::scoped_lock lock(mailbox->mutex);
        if (!open) return;
        if (result) mailbox->results.emplace(ticket, std::move(result));
        if (!last) return;
        open = false;
        --mailbox->open;
        mailbox->changed.notify_all();
    }
};

PendingWork::PendingWork() : _state(std::make_shared<State>()) {}

void PendingWork::Post(Action result) const {
    _state->Post(std::move(result), false);
}

void PendingWork::Finish(Action result) const {
    _state->Post(std::move(result), true);
}

void RunOnWorker(Action job) {
    Service<WorkerPool>().Run(std::move(job));
}

void WorkerPool::Run(Action job) {
    const std::scoped_lock lock(_mutex);
    if (_stopping) return;
    _jobs.push_back(std::move(job));
    // Threads start with the first jobs, one for each until the limit is reached.
    if (_threads.size() < threadCount) _threads.emplace_back(&WorkerPool::Work, this);
    _wake.notify_one();
}

void WorkerPool::Work() {
    for (;;) {
        std::unique_lock lock(_mutex);
        _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
        // Stopping alone does not end a worker: the jobs still queued are run first.
        if (_jobs.empty()) return;
        const Action job = std::move(_jobs.front());
        _jobs.pop_front();
        lock.unlock();
        Guard(job);
    }
}

void WorkerPool::Deliver() {
    std::multimap<std::uint64_t, Action> results;
    {
        const std::scoped_lock lock(mailbox->mutex);
        // Taken out under the lock and run without it, as a result may begin new work, which locks
        // the same mutex.
        results.swap(mailbox->results);
    }
    for (const auto& [ticket, result] : results) Guard(result);
}

bool WorkerPool::WaitUntilIdle(double seconds) {
    std::unique_lock lock(mailbox->mutex);
    // Waits for open work only; results may still lie undelivered, which IsBusy counts as well.
    // False means that the time ran out.
    return mailbox->changed.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return !mailbox->open; });
}

bool WorkerPool::IsBusy() {
    const std::scoped_lock lock(mailbox->mutex);
    return mailbox->open || !mailbox->results.empty();
}

void WorkerPool::Stop() {
    {
        const std::scoped_lock lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    // Joined without holding _mutex, which the workers need in order to finish.
    for (std::thread& thread : _threads) thread.join();
    _threads.clear();

    // Declared before the lock and so destroyed after it is released: a dropped result may hold
    // the last copy of a PendingWork, whose end locks the mailbox.
    std::multimap<std::uint64_t, Action> dropped;
    const std::scoped_lock lock(mailbox->mutex);
    dropped.swap(mailbox->results);
}

} // namespace rz
