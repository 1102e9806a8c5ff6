/*
 * Runs work on a few threads while its caller blocks in Run. Run makes a Job on its own stack,
 * Place queues a pointer to it or refuses, and Serve takes the one with the highest standing and
 * runs it with the mutex released. That mutex guards the queue, the counts by address and the job
 * states; _ready wakes the threads, _settled the callers.
 */
#include "server/core/Hashers.h"

#include <algorithm>
#include <ranges>

namespace rz::server {

Hashers::Hashers(const Rules& rules)
    : _rules{std::max(1, rules.threads), std::max(1, rules.waiting), std::max(1, rules.perAddress)} {}

Hashers::~Hashers() {
    {
        const std::scoped_lock lock(_mutex);
        _stopping = true;
        for (Job* job : _waiting) job->state = State::Dropped;
        _waiting.clear();
    }
    _ready.notify_all();
    _settled.notify_all();
    _threads.clear();
}

bool Hashers::Place(Job& job) {
    const auto held = _held.find(job.address);
    if (_stopping || (held != _held.end() && held->second >= _rules.perAddress)) return false;
    if (static_cast<int>(_waiting.size()) >= _rules.waiting) {
        // The newest of those that have least left.
        const auto weakest = std::ranges::min_element(std::views::reverse(_waiting), {}, &Job::standing);
        // With standings 5, 2, 2 in a full queue, a newcomer with 3 drops the last 2; one with 2
        // is refused, as a tie keeps the older job.
        if (weakest == std::views::reverse(_waiting).end() || (*weakest)->standing >= job.standing) return false;
        Job* dropped = *weakest;
        dropped->state = State::Dropped;
        Release(dropped->address);
        // A reverse iterator's base lies one past its element, so the base of the next one is the
        // element itself.
        _waiting.erase(std::next(weakest).base());
    }
    ++_held[job.address];
    _waiting.push_back(&job);
    // Not before a log-in needs them, so that an operator's command starts none.
    if (_threads.empty()) {
        for (int each = 0; each < _rules.threads; ++each) _threads.emplace_back([this] { Serve(); });
    }
    return true;
}

void Hashers::Release(const std::string& address) {
    if (const auto held = _held.find(address); held != _held.end() && --held->second <= 0) _held.erase(held);
}

bool Hashers::Run(const std::string& address, double standing, const std::function<void()>& work) {
    Job job{address, standing, work};
    std::unique_lock lock(_mutex);
    if (!Place(job)) return false;
    _ready.notify_one();
    // It may have taken another's place.
    _settled.notify_all();
    // The queue points into this stack frame, so Run may leave only once no thread will use the
    // job.
    _settled.wait(lock, [&] { return job.state == State::Done || job.state == State::Dropped; });
    if (job.state == State::Dropped) return false;
    if (job.failure) std::rethrow_exception(job.failure);
    return true;
}

size_t Hashers::Waiting() {
    const std::scoped_lock lock(_mutex);
    return _waiting.size();
}

void Hashers::Serve() {
    std::unique_lock lock(_mutex);
    while (true) {
        _ready.wait(lock, [&] { return _stopping || !_waiting.empty(); });
        if (_stopping) return;
        // The address that has come least lately first, and in their order those that have come as often.
        const auto next = std::ranges::max_element(_waiting, {}, &Job::standing);
        Job& job = **next;
        _waiting.erase(next);
        job.state = State::Running;
        lock.unlock();
        try {
            job.work();
        } catch (...) {
            job.failure = std::current_exception();
        }
        lock.lock();
        // The address is the caller's string, which may be gone once Run returns, so it is used
        // before Done.
        Release(job.address);
        job.state = State::Done;
        _settled.notify_all();
    }
}

} // namespace rz::server
