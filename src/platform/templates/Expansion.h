#pragma once

#include "platform/templates/Markup.h"

namespace rz {

// Replaces includes, fragments, parameters, conditions, styles and theme values by what they stand for, which
// leaves only objects and plain attributes. An attribute may then occur several times; the last one holds.
// Usable from any thread.
Markup Expand(const Markup& root);

} // namespace rz
