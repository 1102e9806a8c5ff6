#pragma once

#include "platform/scene/Component.h"

namespace rz {

class OrbitCamera;

// Beside an OrbitCamera: the gamepad's camera stick turns it, and it swings round behind a car that drives on while
// nobody is turning it.
class OrbitAssist : public Component {
public:
    void OnCreate() override;
    void OnFrame() override;

private:
    void TrailTheCar();

    Ref<OrbitCamera> _orbit;
    // Degrees a second.
    float _stickSpeed = 140;
    float _trailSharpness = 2;
    // Seconds from the player's last turn until it trails again.
    float _restTime = 2;
    double _lastTurn = -1e9;

    BOOST_DESCRIBE_CLASS(OrbitAssist, (Component), (), (), (_stickSpeed, _trailSharpness, _restTime))
};

} // namespace rz
