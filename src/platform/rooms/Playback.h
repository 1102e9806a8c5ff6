#pragma once

#include <algorithm>
#include <cmath>
#include <deque>
#include <optional>
#include <utility>

#include "platform/net/RoomProtocol.h"
#include "platform/rooms/StateStream.h"

namespace rz {

// Plays received states by the owner's clock, a little behind the newest as it arrives. The relay passes them on
// once a tick, so most of the time the newest has been passed, and the state is carried on from it. What a new state
// changes is blended in, so that nothing is seen to jump at the rate of the stream.
//
// A State has `static State Blend(const State& from, const State& to, float t)`, and
// `static State Ahead(const State& before, const State& newest, float gap, float seconds)`, which carries the newest
// on by `seconds` from the change since `before`, `gap` seconds earlier.
template <class State>
class Playback {
public:
    // Behind the newest state as it arrives, which is itself up to a tick old: so a car is seen within a tick of
    // where its owner has it, and is seldom carried on far.
    static constexpr double Delay = 0.25 * RoomProtocol::TickSeconds;
    // Further than this past the newest, it stands still.
    static constexpr double FarthestAhead = 3 * RoomProtocol::TickSeconds;
    static constexpr double Smoothing = RoomProtocol::TickSeconds;

    bool IsEmpty() const { return _states.empty(); }
    void Clear() {
        _states.clear();
        Forget();
    }

    void Add(double ownersSeconds, State state) {
        double time = ownersSeconds;
        if (!IsEmpty()) {
            const double gap = std::remainder(ownersSeconds - _states.back().time, StateStream::ClockPeriod);
            // A repeated or overtaken packet.
            if (gap <= 0) return;
            time = _states.back().time + gap;
        }
        // The clock is eased toward its place rather than moved, as a moved clock is a jump.
        double lead = time - Delay - _now;
        if (IsEmpty() || std::abs(lead) > farOff) {
            _now += std::exchange(lead, 0);
            Forget();
        }
        _pace = std::clamp(lead * catchingUp, -mostPace, mostPace);
        _states.push_back({time, std::move(state)});
        if (_states.size() > mostStates) _states.pop_front();
        if (_shown) _blendFrom = {_now, *_shown};
    }

    // Moves on, and gives the state there. It must not be empty.
    State Advance(double seconds) {
        _now += seconds * (1 + _pace);
        State state = At(_now);
        if (_shown && _blendFrom && _now - _blendFrom->time < Smoothing) {
            const Shown& from = _blendFrom->shown;
            const State carried = State::Ahead(from.before, from.state, from.gap, static_cast<float>(_now - from.time));
            state = State::Blend(carried, state, static_cast<float>((_now - _blendFrom->time) / Smoothing));
        }
        const double gap = _shown ? _now - _shown->time : seconds;
        _shown = Shown{_shown ? _shown->state : state, state, static_cast<float>(gap), _now};
        return state;
    }

private:
    // The share of the clock's error made good in a second, and how much faster or slower than the owner's it runs.
    static constexpr double catchingUp = 0.4;
    static constexpr double mostPace = 0.1;
    // A clock this far off is put right at once.
    static constexpr double farOff = 3 * RoomProtocol::TickSeconds;
    static constexpr size_t mostStates = 16;

    struct Entry {
        double time;
        State state;
    };
    // The last two states given, for carrying on what was seen.
    struct Shown {
        State before;
        State state;
        float gap;
        double time;
    };
    struct BlendFrom {
        double time;
        Shown shown;
    };

    // What was seen is not carried on over a clock that was put right.
    void Forget() {
        _shown.reset();
        _blendFrom.reset();
    }

    State At(double time) {
        while (_states.size() > 2 && _states[1].time <= time) _states.pop_front();
        const Entry& newest = _states.back();
        if (time >= newest.time) {
            if (_states.size() == 1) return newest.state;
            const Entry& before = _states[_states.size() - 2];
            return State::Ahead(before.state, newest.state, static_cast<float>(newest.time - before.time),
                                static_cast<float>(std::min(time - newest.time, FarthestAhead)));
        }
        const Entry& from = _states.front();
        if (time <= from.time) return from.state;
        const Entry& to = _states[1];
        return State::Blend(from.state, to.state, static_cast<float>((time - from.time) / (to.time - from.time)));
    }

    std::deque<Entry> _states;
    double _now = 0;
    double _pace = 0;
    std::optional<Shown> _shown;
    std::optional<BlendFrom> _blendFrom;
};

// A place and a turn.
struct NetworkPose {
    Vector3 position;
    Quaternion rotation;

    static NetworkPose Blend(const NetworkPose& from, const NetworkPose& to, float t) {
        return {Lerp(from.position, to.position, t), Slerp(from.rotation, to.rotation, t)};
    }
    static NetworkPose Ahead(const NetworkPose& before, const NetworkPose& newest, float gap, float seconds) {
        if (gap <= 0) return newest;
        const float t = 1 + seconds / gap;
        return {LerpUnclamped(before.position, newest.position, t),
                SlerpUnclamped(before.rotation, newest.rotation, t)};
    }
};

} // namespace rz
