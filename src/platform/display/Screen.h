#pragma once

#include "platform/core/Math.h"

namespace rz::Screen {

// In pixels. Asking opens no window.
Vector2 Size();

} // namespace rz::Screen
