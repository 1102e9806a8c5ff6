#pragma once

#include <span>
#include <string_view>

namespace rz {

// The first gamepad that is plugged in. A control is a button ("a", "dpup", "leftshoulder"), a trigger
// ("righttrigger") or one way of a stick ("leftx-"; "lefty+" is up), in SDL's names. A run without a window sees only
// the virtual pad.
namespace Gamepad {

struct Control {
    std::string_view name;
    // As it is printed on a pad.
    std::string_view caption;
    // The icon for the way in which it is pushed, if it has one.
    std::string_view arrow;
};

std::span<const Control> Controls();
bool IsConnected();
// 0..1 in this frame; 0 without a pad, and for an unknown control.
float Value(std::string_view control);

// For scripts and tests: a pad that SDL makes up, and reports like any other from the next frame on.
void PlugVirtual(bool plugged);
// Throws an Error for an unknown control, or without that pad.
void SetVirtual(std::string_view control, float value);

} // namespace Gamepad

} // namespace rz
