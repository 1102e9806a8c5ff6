#pragma once

#include "content/sound/synth/Attributes.h"
#include "platform/core/Random.h"

namespace rz::content {

// One rendering of a patch.
struct Take {
    size_t length = 0;
    // The end must run on into the beginning.
    bool loop = false;
    // The note that `ratio` refers to, and how far off it the oscillators start, as a ratio.
    float noteHertz = 440;
    float slideFrom = 1;
    // Multiplies every frequency.
    float tune = 1;
    RandomSequence random{1};
};

// A patch is a chain of steps, the children of an element, that add to a signal or shape it; docs/sound.md lists
// them. The result peaks at 1.
Signal RenderPatch(const Markup& patch, Take& take);

} // namespace rz::content
