#pragma once

#include <chrono>
#include <deque>

namespace rz::server {

// Whether a peer keeps bytes moving at a floor, judged over the last seconds rather than on average since the start:
// a peer that sends quickly and then stalls is cut as soon as one that was slow from the start. The first seconds are
// free, for a peer that has yet to get going. Not thread-safe.
class Pace {
public:
    using Clock = std::chrono::steady_clock;

    Pace(size_t bytesPerSecond, Clock::duration grace, Clock::duration window)
        : _floor(static_cast<double>(bytesPerSecond)), _grace(grace), _window(window) {}

    void Start(Clock::time_point now);
    void Count(size_t bytes) { _moved += bytes; }
    // Asked now and then, as its judgement remembers a moment a second.
    bool Behind(Clock::time_point now);

private:
    struct Mark {
        Clock::time_point when;
        size_t moved;
    };

    double _floor;
    Clock::duration _grace;
    Clock::duration _window;
    Clock::time_point _start;
    size_t _moved = 0;
    // The oldest is at or before the start of the window.
    std::deque<Mark> _marks;
};

} // namespace rz::server
