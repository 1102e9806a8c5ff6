#pragma once

#include "platform/core/Files.h"
#include "platform/image/Bitmap.h"
#include "platform/templates/Markup.h"

namespace rz::content {

struct DrawnDecal {
    std::string name;
    Bitmap picture;
};

// Draws each <Decal> of a sheet, cropped to its ink. `shared` holds the definitions that every sheet may use.
std::vector<DrawnDecal> DrawSheet(const Markup& sheet, const Markup& shared);

} // namespace rz::content
