/*
 * Turns the lids between two angles and tells listeners about it. Opening is announced once the
 * turn has ended, closing before it starts, so whatever depends on open lids goes dark first.
 */
#include "car/lights/HeadlightAnimationRotate.h"

#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(HeadlightAnimationRotate);

void HeadlightAnimationRotate::Open() {
    TurnTo(openedRotation).OnComplete([this] {
        onOpeningCompleted.Raise();
        SetOpened(true);
    });
}

void HeadlightAnimationRotate::Close() {
    onClose.Raise();
    SetOpened(false);
    TurnTo(closedRotation);
}

Tween HeadlightAnimationRotate::TurnTo(Vector3 angles) {
    // Only one turn may drive the rotation, so a command given midway drops the turn in progress.
    _turning.Kill();
    return _turning = TweenLocalRotation(this, Object(), angles, rotationDuration);
}

void HeadlightAnimationRotate::SetOpened(bool opened) {
    isOpened = opened;
    if (lightsMeshForEnable) lightsMeshForEnable->SetActive(opened);
}

} // namespace rz
