#pragma once

#include "platform/scene/Component.h"

namespace rz {

// On a camera: slides and zooms its picture until the car stands in the current CarFrame. It leaves the camera's pose
// to others, and with no frame it returns to the camera's own field of view.
class CarFraming : public Component {
public:
    void OnStart() override;
    void OnLateFrame() override;

private:
    // The width and the height that have to fit in the frame, for each metre of distance.
    Vector2 _subject{0.9f, 0.4f};
    float _sharpness = 8;
    float _ownFieldOfView = 0;

    BOOST_DESCRIBE_CLASS(CarFraming, (Component), (), (), (_subject, _sharpness))
};

} // namespace rz
