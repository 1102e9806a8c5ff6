#pragma once

#include "car/bed/BedPart.h"
#include "platform/tween/Tween.h"

namespace rz {

// The turntable of a bed, which turns once about its local Z and comes to rest at zero.
class BedSpinner : public BedPart {
public:
    // Degrees a second.
    float speedRotation = 150;

    void SpinLeft() { Spin(1); }
    void SpinRight() { Spin(-1); }

private:
    void Spin(int direction);
    void MoveToEnd();

    Tween _turning;
    // 0 while it stands or returns to zero.
    int _direction = 0;

    BOOST_DESCRIBE_CLASS(BedSpinner, (BedPart), (speedRotation, SpinLeft, SpinRight), (), ())
};

} // namespace rz
