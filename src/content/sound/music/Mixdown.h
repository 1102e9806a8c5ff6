/*
 * Turns a score into two channels, the left one first.
 */
#pragma once

#include <array>

#include "content/sound/music/Score.h"

namespace rz::content {

using Stereo = std::array<Signal, 2>;

Stereo MixDown(const Score& score);

} // namespace rz::content
