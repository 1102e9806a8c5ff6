#pragma once

#include <cmath>
#include <deque>

#include "platform/net/RoomProtocol.h"
#include "platform/rooms/StateStream.h"

namespace rz {

// Plays received states a little late, so that however unevenly they arrive there are two to blend between. A State
// has `static State Blend(const State& from, const State& to, float t)`.
template <class State>
class Playback {
public:
    static constexpr double Delay = 2.25 * RoomProtocol::TickSeconds;

    bool IsEmpty() const { return _states.empty(); }
    void Clear() { _states.clear(); }

    void Add(double ownersSeconds, State state) {
        double time = ownersSeconds;
        if (!IsEmpty()) {
            const double gap = std::remainder(ownersSeconds - _states.back().time, StateStream::ClockPeriod);
            time = _states.back().time + gap;
            if (gap <= 0) Clear();
        }
        const double lead = time - Delay - _now;
        _now += IsEmpty() || std::abs(lead) > 2 * Delay ? lead : lead * catchingUp;
        _states.push_back({time, std::move(state)});
        if (_states.size() > mostStates) _states.pop_front();
    }

    // Moves on, and gives the state there. After the newest it stands still. It must not be empty.
    State Advance(double seconds) {
        _now += seconds;
        while (_states.size() > 1 && _states[1].time <= _now) _states.pop_front();
        const Entry& from = _states.front();
        if (_states.size() == 1 || _now <= from.time) return from.state;
        const Entry& to = _states[1];
        return State::Blend(from.state, to.state, static_cast<float>((_now - from.time) / (to.time - from.time)));
    }

private:
    static constexpr double catchingUp = 0.03;
    static constexpr size_t mostStates = 16;

    struct Entry {
        double time;
        State state;
    };

    std::deque<Entry> _states;
    double _now = 0;
};

// A place and a turn.
struct NetworkPose {
    Vector3 position;
    Quaternion rotation;

    static NetworkPose Blend(const NetworkPose& from, const NetworkPose& to, float t) {
        return {Lerp(from.position, to.position, t), Slerp(from.rotation, to.rotation, t)};
    }
};

} // namespace rz
