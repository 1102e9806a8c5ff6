/*
 * Moves the pivot between two poses taken from where the rim stood when it was handed over. A held
 * lift creeps towards one of them a frame at a time, while a hop runs as two tweens, one out and
 * one back. SetWheel has to come first, since it fills in both poses and the pivot.
 */
#include "car/hydraulics/NewFrontSuspensionController.h"

#include "car/hydraulics/SuspensionController.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/tween/Tween.h"

namespace rz {
namespace {

constexpr float wheelDefaultWidht = 0.55f;

} // namespace

RZ_COMPONENT(NewFrontSuspensionController);

void NewFrontSuspensionController::SetWheel(SceneObject& rim) {
    rimParrent = rim;
    const Vector3 start = rim.LocalPosition();
    hopWheelPosition = {start.x, wheelHopHeight, start.z};
    defaultWheelPosition = {start.x, start.y, wheelDefaultWidht};
}

void NewFrontSuspensionController::LiftDown() {
    LiftTowards(*rimParrent, RaisedPose(), speedLifting);
}

void NewFrontSuspensionController::LiftUp() {
    LiftTowards(*rimParrent, LoweredPose(), speedLifting);
}

void NewFrontSuspensionController::Hop() {
    // A return left over from the last hop would write the same position, so it ends before the
    // stroke begins.
    KillTweens(upAnimationID);
    TweenLocalPosition(this, rimParrent, hopWheelPosition, StrokeSeconds)
        .Id(downAnimationID)
        .OnPhysicsSteps()
        .OnComplete([this] { SuspensionUp(); });
}

void NewFrontSuspensionController::SuspensionUp() {
    KillTweens(downAnimationID);
    TweenLocalPosition(this, rimParrent, defaultWheelPosition, ReturnSeconds).Id(upAnimationID).OnPhysicsSteps();
}

} // namespace rz
