/*
 * Runs the turntable through one turn and then back to zero, with _direction keeping a held button
 * from restarting the turn.
 */
#include "car/bed/BedSpinner.h"

#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(BedSpinner);

void BedSpinner::Spin(int direction) {
    // A held pad button asks every frame.
    if (std::exchange(_direction, direction) == direction) return;
    // Asking for the other direction drops the turn in progress, or two tweens would drive the
    // same rotation.
    _turning.Kill();
    _turning = TweenLocalRotation(this, Object(), {0, 0, 359 * direction}, speedRotation, RotateMode::LocalAxisAdd)
                   .SpeedBased()
                   .OnComplete([this] { MoveToEnd(); });
}

void BedSpinner::MoveToEnd() {
    // Cleared before the return starts, so that a new spin either way is accepted during it.
    _direction = 0;
    _turning = TweenLocalRotation(this, Object(), {}, speedRotation).SpeedBased();
}

} // namespace rz
