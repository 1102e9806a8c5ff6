#include "platform/rooms/Playback.h"

#include <gtest/gtest.h>

#include <functional>

#include "online/cars/CarState.h"
#include "platform/core/Random.h"

namespace rz {
namespace {

constexpr double step = 0.02;
constexpr double ownersSend = 0.04;
constexpr double transit = 0.005;
// The owner's clock is this far ahead, so that it starts again during a run.
constexpr double ownersClock = 5.3;

struct Route {
    const char* name;
    // Where the owner is at a time, and how far along the way it has gone then.
    std::function<Vector3(double)> position;
    std::function<double(double)> along;
    // How far along the way a point is.
    std::function<double(Vector3)> reached;
};

// 10 m/s along x; round a circle of 12 m at 10 m/s; from rest at 4 m/s².
const Route routes[] = {
    {"straight", [](double t) { return Vector3(10 * t, 0, 0); }, [](double t) { return 10 * t; },
     [](Vector3 p) { return double(p.x); }},
    {"circle", [](double t) { return Vector3(12 * std::sin(t * 10 / 12), 0, 12 - 12 * std::cos(t * 10 / 12)); },
     [](double t) { return 10 * t; },
     [](Vector3 p) {
         const double angle = std::atan2(p.x, 12 - p.z);
         return 12 * (angle < -1 ? angle + 2 * M_PI : angle);
     }},
    {"speeding up", [](double t) { return Vector3(2 * t * t, 0, 0); }, [](double t) { return 2 * t * t; },
     [](Vector3 p) { return double(p.x); }},
};

// As the owner's car is at that time: heading the way it goes.
CarState StateOn(const Route& route, double time) {
    constexpr double moment = 0.001;
    CarState state;
    state.position = route.position(time);
    state.velocity = (route.position(time + moment) - route.position(time - moment)) / float(2 * moment);
    state.rotation = Euler(0, glm::degrees(std::atan2(state.velocity.x, state.velocity.z)), 0);
    return state;
}

struct Seen {
    // Seconds behind the owner, and the largest change of the step between two physics steps, in metres.
    double lag = 0;
    double mostLag = 0;
    double jump = 0;
};

// The owner sends a state every 40 ms and the relay passes the newest on every 80 ms, from a phase of its own. Some
// packets come twice or are overtaken, and with `losing` one tick in nine is lost.
Seen Watch(const Route& route, double relayPhase, bool losing) {
    RandomSequence chance(7);
    Playback<CarState> playback;
    std::optional<std::pair<double, CarState>> newest;
    std::vector<std::pair<double, CarState>> late;
    double nextSend = 0;
    double nextTick = relayPhase;
    Seen seen;
    int counted = 0;
    Vector3 before, last;
    int ticks = 0;
    for (int n = 0; n * step < 6; ++n) {
        const double now = n * step;
        for (; nextSend <= now; nextSend += ownersSend) {
            newest = {nextSend + ownersClock, StateOn(route, nextSend)};
        }
        for (; nextTick + transit <= now; nextTick += RoomProtocol::TickSeconds) {
            if (!newest || (losing && ++ticks % 9 == 0)) continue;
            if (chance.Value() < 0.1) late.push_back(*newest);
            playback.Add(newest->first, newest->second);
            if (!late.empty() && chance.Value() < 0.3) {
                playback.Add(late.front().first, late.front().second);
                late.clear();
            }
        }
        if (playback.IsEmpty()) continue;
        const Vector3 shown = playback.Advance(step).position;
        if (now > 1.5) {
            // The time at which the owner was where it is seen.
            double low = 0, high = now;
            for (int i = 0; i < 40; ++i) {
                const double middle = (low + high) / 2;
                (route.along(middle) < route.reached(shown) ? low : high) = middle;
            }
            const double lag = now - low;
            seen.lag += lag;
            seen.mostLag = std::max(seen.mostLag, lag);
            seen.jump = std::max(seen.jump, double(glm::distance(shown - last, last - before)));
            ++counted;
        }
        before = std::exchange(last, shown);
    }
    seen.lag /= counted;
    return seen;
}

TEST(PlaybackTest, AnotherPlayersCarIsSeenWithinATickOfItsOwnerAndDoesNotJump) {
    for (const Route& route : routes) {
        for (const double phase : {0.0, 0.013, 0.031, 0.057, 0.079}) {
            for (const bool losing : {false, true}) {
                const Seen seen = Watch(route, phase, losing);
                const auto where = testing::Message()
                                   << route.name << ", relay at " << phase << (losing ? ", losing" : "");
                EXPECT_LT(seen.lag, RoomProtocol::TickSeconds) << where;
                EXPECT_GT(seen.lag, 0) << where;
                EXPECT_LT(seen.mostLag, RoomProtocol::TickSeconds) << where;
                // At 10 m/s a car moves 0.2 m a step.
                EXPECT_LT(seen.jump, 0.02) << where;
            }
        }
    }
}

TEST(PlaybackTest, AStreamThatStopsIsCarriedOnATickOrTwoAndThenStandsStill) {
    Playback<NetworkPose> playback;
    double time = 0;
    for (; time < 1; time += ownersSend) {
        playback.Add(time, {Vector3(10 * time, 0, 0), Quaternion()});
        playback.Advance(ownersSend);
    }
    float stopped = 0;
    for (int n = 0; n < 100; ++n) stopped = playback.Advance(step).position.x;
    EXPECT_NEAR(stopped, 10 * (time - ownersSend + Playback<NetworkPose>::FarthestAhead), 0.01);
}

} // namespace
} // namespace rz
