/*
 * Keeps buttons and axes by name, which several sources can hold or push at once. Press and
 * Release count the holders and stamp the first press and the last release with a Moment, which
 * the queries compare with the clock.
 */
#include "platform/input/VirtualInput.h"

#include <algorithm>
#include <map>

#include "platform/scene/Clock.h"
#include "platform/scene/Engine.h"

namespace rz {
namespace {

struct Moment {
    // The step is the coming one, so a press made after step 40 is stamped 41 and still seen
    // there, even if frames without a physics step pass in between.
    static Moment Now() { return {Clock::Current().frameCount, Clock::Current().physicsSteps + 1}; }

    bool IsNow() const {
        const Clock& clock = Clock::Current();
        return clock.inPhysicsStep ? step == clock.physicsSteps : frame == clock.frameCount;
    }

    // The defaults are values that the counters do not reach, so an unused button is neither
    // pressed nor released.
    std::uint64_t frame = UINT64_MAX;
    std::int64_t step = -1;
};

struct NamedInput {
    int holders = 0;
    Moment pressed;
    Moment released;
    std::vector<std::pair<Owner, float>> shares;
};

struct NamedInputs {
    std::map<std::string, NamedInput, std::less<>> byName;
};

NamedInput& Named(std::string_view name) {
    auto& inputs = Service<NamedInputs>().byName;
    const auto found = inputs.find(name);
    // Even a query creates the entry. References to it stay valid, as a map does not move its
    // elements.
    return found != inputs.end() ? found->second : inputs[std::string(name)];
}

} // namespace

bool VirtualInput::Held(std::string_view button) {
    const NamedInput& input = Named(button);
    // A button pressed and released within one frame still counts as held for that moment.
    return input.holders > 0 || input.pressed.IsNow();
}

bool VirtualInput::Pressed(std::string_view button) {
    return Named(button).pressed.IsNow();
}

bool VirtualInput::Released(std::string_view button) {
    return Named(button).released.IsNow();
}

float VirtualInput::Axis(std::string_view axis) {
    float sum = 0;
    // A share whose source tests false adds nothing, even before SetAxis removes it.
    for (const auto& [source, value] : Named(axis).shares) sum += source ? value : 0;
    return std::clamp(sum, -1.0f, 1.0f);
}

void VirtualInput::Press(std::string_view button) {
    NamedInput& input = Named(button);
    if (input.holders++ == 0) input.pressed = Moment::Now();
}

void VirtualInput::Release(std::string_view button) {
    NamedInput& input = Named(button);
    // A release without a press is ignored, so the count cannot go below zero.
    if (input.holders == 0) return;
    if (--input.holders == 0) input.released = Moment::Now();
}

void VirtualInput::SetAxis(std::string_view axis, Owner source, float value) {
    auto& shares = Named(axis).shares;
    // Each source keeps one share, its latest. Sources at 0.8 and 0.7 add up to 1.5, which Axis
    // limits to 1.
    std::erase_if(shares, [&](const auto& share) { return !share.first || share.first == source; });
    shares.emplace_back(source, value);
}

} // namespace rz
