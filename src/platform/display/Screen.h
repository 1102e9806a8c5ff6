#pragma once

#include "platform/core/Math.h"
#include "platform/image/Bitmap.h"

namespace rz::Screen {

// In pixels. Asking opens no window.
Vector2 Size();

// Opens the display now, and has each drawn frame shown on it. A program calls it once, before its first frame.
// Throws an Error when there is no display or no GL ES 3.
void Open();
// Draws the present state, cameras and interface, and reads it back.
Bitmap Capture();

} // namespace rz::Screen
