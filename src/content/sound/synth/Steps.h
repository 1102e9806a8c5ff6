#pragma once

#include <span>

#include "content/sound/synth/Patch.h"

namespace rz::content {

struct PatchStep {
    std::string_view tag;
    std::string_view attributes;
    void (*apply)(const Attributes&, Take&, Signal&);
};

// Those that add sound, and those that change what is there.
std::span<const PatchStep> Generators();
std::span<const PatchStep> Shapers();

// The step's `hz`, or its `ratio` to the note.
Signal FrequencyOf(const Attributes& step, const Take& take);
// Moves smoothly between chance values from -1 to 1, and ends where it began.
Signal Wander(float hertz, Take& take);

} // namespace rz::content
