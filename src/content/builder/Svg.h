#pragma once

#include "platform/core/Files.h"

namespace rz::content {

// The bytes of a PNG, at the drawing's own size unless one is given.
std::string RenderSvg(const Path& file, int width = 0, int height = 0);

} // namespace rz::content
