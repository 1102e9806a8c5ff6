/*
 * Judges a peer's recent speed from marks of time and running byte total, taken about a second
 * apart; Start must come before Behind, which reads the newest mark.
 */
#include "server/http/Pace.h"

namespace rz::server {

using namespace std::chrono_literals;

void Pace::Start(Clock::time_point now) {
    _start = now;
    _moved = 0;
    _marks = {{now, 0}};
}

bool Pace::Behind(Clock::time_point now) {
    if (now - _marks.back().when >= 1s) _marks.push_back({now, _moved});
    while (_marks.size() > 1 && _marks[1].when <= now - _window) _marks.pop_front();
    const Mark& from = _marks.front();
    // With a floor of 100 bytes a second, a grace of 5 s and a window of 10 s, 300 bytes are owed
    // 8 s after Start. Within the grace the sum is not above zero, so nobody is behind.
    const double owed = std::chrono::duration<double>(now - std::max(from.when, _start + _grace)).count() * _floor;
    return static_cast<double>(_moved - from.moved) < owed;
}

} // namespace rz::server
