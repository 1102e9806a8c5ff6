/*
 * Keeps one clock for the game, which BeginFrame moves on by the clamped frame time, scaled for
 * the game and unscaled beside it. Physics time is counted in whole steps that follow game time,
 * and the Time and Calendar functions read from this shared state.
 */
#include "platform/scene/Clock.h"

#include <algorithm>

#include "platform/core/Math.h"

namespace rz {
namespace {

constexpr double stepSeconds = 0.02;
// After a stall the game slows down instead of running a burst of physics steps.
constexpr double longestFrame = 0.25;

Clock clock;

} // namespace

Clock& Clock::Current() {
    return clock;
}

void Clock::BeginFrame(double seconds) {
    seconds = std::clamp(seconds, 0.0, longestFrame);
    unscaledDelta = static_cast<float>(seconds);
    delta = unscaledDelta * scale;
    unscaledNow += seconds;
    now += seconds * scale;
    ++frameCount;
}

bool Clock::PhysicsStepDue() const {
    // The small margin lets a step run when summed frame times fall a rounding error short of its
    // boundary.
    return static_cast<double>(physicsSteps + 1) * stepSeconds <= now + 1e-9;
}

float Time::Delta() {
    return clock.inPhysicsStep ? PhysicsDelta : clock.delta;
}

float Time::UnscaledDelta() {
    return clock.unscaledDelta;
}

double Time::Now() {
    return clock.now;
}

double Time::UnscaledNow() {
    return clock.unscaledNow;
}

double Time::PhysicsNow() {
    return static_cast<double>(clock.physicsSteps) * stepSeconds;
}

float Time::PhysicsBlend() {
    // At game time 0.05 with two steps done, PhysicsNow is 0.04 and the blend is 0.5.
    return Clamp01(static_cast<float>((clock.now - PhysicsNow()) / stepSeconds));
}

bool Time::InPhysicsStep() {
    return clock.inPhysicsStep;
}

std::uint64_t Time::FrameCount() {
    return clock.frameCount;
}

float Time::Scale() {
    return clock.scale;
}

void Time::SetScale(float scale) {
    // Negative and NaN scales fail the comparison and become 0, which stops game time.
    clock.scale = scale > 0 ? std::min(scale, 100.0f) : 0;
    // A new scale ends a hold, so call HoldInterface after SetScale.
    clock.interfaceHeld = false;
}

void Time::HoldInterface() {
    clock.interfaceHeld = true;
}

bool Time::InterfaceHeld() {
    return clock.interfaceHeld;
}

DateTime Calendar::Now() {
    return UtcNow().ToLocal();
}

DateTime Calendar::UtcNow() {
    // Follows unscaled time, so pausing or slowing the game does not hold back the calendar.
    const DateTime base =
        clock.calendarStart ? clock.calendarStart->AddSeconds(clock.unscaledNow) : DateTime::SystemUtcNow();
    return base.AddSeconds(clock.calendarOffset);
}

void Calendar::Advance(double seconds) {
    clock.calendarOffset += seconds;
}

} // namespace rz
