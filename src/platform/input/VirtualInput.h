#pragma once

#include <string_view>

#include "platform/core/Ref.h"

// Named buttons and axes, which on-screen controls feed and the game reads. A name that nothing feeds is at rest.
namespace rz::VirtualInput {

// A tap is held for at least one frame, and for at least one physics step.
bool Held(std::string_view button);
// In this frame; or, asked in a physics step, since the step before.
bool Pressed(std::string_view button);
bool Released(std::string_view button);
// The sum of what its sources give, within -1..1.
float Axis(std::string_view axis);

// A button is held until each Press has had its Release.
void Press(std::string_view button);
void Release(std::string_view button);
// A source's share goes with the source.
void SetAxis(std::string_view axis, Owner source, float value);

} // namespace rz::VirtualInput
