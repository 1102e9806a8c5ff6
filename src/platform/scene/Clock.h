#pragma once

#include <optional>

#include "platform/scene/Time.h"

namespace rz {

// The state behind Time and Calendar; only the engine moves it.
struct Clock {
    float scale = 1;
    bool interfaceHeld = false;
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;
    std::int64_t physicsSteps = 0;
    std::uint64_t frameCount = 0;
    bool inPhysicsStep = false;
    // When set, the calendar starts here and follows the frames instead of the machine's clock.
    std::optional<DateTime> calendarStart;
    double calendarOffset = 0;

    static Clock& Current();

    void BeginFrame(double seconds);
    bool PhysicsStepDue() const;
};

} // namespace rz
