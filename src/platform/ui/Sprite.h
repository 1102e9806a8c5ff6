#pragma once

#include <optional>
#include <string>

#include "platform/core/Geometry.h"

namespace rz {

class Image;

// A picture, or a part of one, that is loaded only when it is shown.
struct Sprite {
    std::string address;
    // In pixels from the top left; none is the whole picture.
    std::optional<Rect> pixels;

    static Sprite FromText(std::string_view text) { return {std::string(text)}; }
    void ShowIn(Image& image) const;
};

} // namespace rz
