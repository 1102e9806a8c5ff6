#pragma once

#include "platform/core/Files.h"
#include "platform/scene/Component.h"

namespace rz {

// On the photo camera, which is put under a car for one picture.
class RenderTextureToIcon : public Component {
public:
    // Where the icon of a garage car is kept. Throws an Error unless the name is a plain one.
    static Path SaveIconPath(const std::string& carName);

    // Writes the car alone, on a clear ground, and destroys the camera.
    void MakeIcon(const std::string& name);

    BOOST_DESCRIBE_CLASS(RenderTextureToIcon, (Component), (), (), ())
};

} // namespace rz
