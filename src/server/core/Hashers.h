#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <list>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace rz::server {

// A few threads of their own for password hashes, which are slow and large on purpose, so that no other request
// waits on them. The log-ins that wait are bounded, from one address and in all, and the one of the address that has
// come least lately goes first; when every place is taken, it takes the place of the newest of those that have come
// most.
class Hashers {
public:
    struct Rules {
        int threads;
        int waiting;
        int perAddress;
    };

    explicit Hashers(const Rules& rules);
    ~Hashers();

    // Runs the work on one of the threads, and waits for it. False when it had no place, or gave its place up; the
    // work's exception comes through. `standing` is what the address has left of its pace.
    bool Run(const std::string& address, double standing, const std::function<void()>& work);
    // Those that wait for a thread now.
    size_t Waiting();

private:
    enum class State { Waiting, Running, Done, Dropped };
    struct Job {
        const std::string& address;
        double standing;
        const std::function<void()>& work;
        State state = State::Waiting;
        std::exception_ptr failure;
    };

    bool Place(Job& job);
    void Release(const std::string& address);
    void Serve();

    const Rules _rules;
    std::mutex _mutex;
    std::condition_variable _ready;
    std::condition_variable _settled;
    std::list<Job*> _waiting;
    // Waiting or running.
    std::unordered_map<std::string, int> _held;
    bool _stopping = false;
    std::vector<std::jthread> _threads;
};

} // namespace rz::server
