#pragma once

#include "platform/core/Geometry.h"
#include "platform/scene/Component.h"

namespace rz {

class CarSettings;

// On a camera: slides and zooms its picture until the car stands in the current CarFrame. It leaves the camera's pose
// to others, and with no frame it returns to the camera's own field of view.
class CarFraming : public Component {
public:
    // The distance of an OrbitCamera at which the whole car just fits; the player may zoom either way from there.
    float restDistance = 6.8f;

    void OnStart() override;
    void OnLateFrame() override;

private:
    // What has to fit, in metres of the picture for each metre of distance, from its middle.
    Rect Subject();
    // Seen from where the camera stands: the car's own box at rest and lifted by its highest hop.
    Rect SubjectFromHere();

    // The least that is shown, so that the picture stays calm while the car is circled.
    Vector2 _subject{0.8f, 0.34f};
    // The right front quarter of a car that stands on the orbit's target; the others are its mirror images.
    std::vector<Vector3> _outline{{0.95f, 0, 1.8f}, {0.95f, 0.3f, 2.75f}, {0.95f, 0.95f, 2.7f}, {0.7f, 1.6f, 0.9f}};
    float _sharpness = 8;
    float _ownFieldOfView = 0;
    // For a camera that cuts from point to point rather than circling the car.
    bool _fromHere = false;
    // How far the body may rise above its rest in a hop, so that a hop never leaves the frame.
    float _hopHeight = 1.0f;
    // A camera that jumps further than this in a frame has cut, and the lens follows at once.
    float _cut = 0.5f;
    Vector3 _lastPosition;

    // The car's box in its own space, and how low it has stood: its rest.
    Ref<CarSettings> _measured;
    Bounds _carBox;
    float _restHeight = 0;

    BOOST_DESCRIBE_CLASS(CarFraming, (Component), (restDistance), (),
                         (_subject, _outline, _sharpness, _fromHere, _hopHeight, _cut))
};

} // namespace rz
