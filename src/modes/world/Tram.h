#pragma once

#include "platform/scene/Component.h"

namespace rz {

// Drives its object clockwise round a square with bent corners, about its parent's origin.
class Tram : public Component {
public:
    void OnPhysicsStep() override;

private:
    // From the middle of the side at +Z.
    Vector3 PointAt(float distance) const;

    float _halfSide = 50;
    float _bend = 10;
    float _speed = 8;
    float _travelled = 0;

    BOOST_DESCRIBE_CLASS(Tram, (Component), (), (), (_halfSide, _bend, _speed))
};

} // namespace rz
