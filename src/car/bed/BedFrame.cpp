/*
 * Turns a held button into an eased tilt of the layer about one hinge, and lets it bounce on when
 * the button is released. Each MakeMove goes through Move, which leaves behind the pose that a
 * later Softening tweens to. OnPhysicsStep measures the speed the layer really had, and Move
 * passes that to the affector as torque and shaking.
 */
#include "car/bed/BedFrame.h"

#include "car/bed/BedPhysicsAffector.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/scene/Time.h"

namespace rz {
namespace {

constexpr float shakingSpeed = 20;

// The short way round, or a layer that passes 0° would seem to fly through 360.
float EulerDistance(Quaternion first, Quaternion second) {
    const Vector3 a = EulerAngles(first);
    const Vector3 b = EulerAngles(second);
    return glm::length(Vector3(DeltaAngle(a.x, b.x), DeltaAngle(a.y, b.y), DeltaAngle(a.z, b.z)));
}

} // namespace

RZ_COMPONENT(BedFrame);

void BedFrame::MakeMove(BedMoves move) {
    if (move != BedMoves::MOVE_UP && move != BedMoves::MOVE_DOWN) return;
    upDown = move == BedMoves::MOVE_UP ? UpOrDown::UP : UpOrDown::DOWN;
    const float angle = upDown == UpOrDown::UP ? upAngle : downAngle;
    // With the default angles a LEFT pivot heads for y = -5 going up and y = 20 going down, and
    // RIGHT mirrors both. NONE and FRONT match no line, so the layer stays put.
    if (sideMovePivot == FrameSide::LEFT) Move({defaultRotation.x, -angle, defaultRotation.z});
    if (sideMovePivot == FrameSide::RIGHT) Move({defaultRotation.x, angle, defaultRotation.z});
    if (sideMovePivot == FrameSide::BACK) Move({angle, defaultRotation.y, defaultRotation.z});
}

void BedFrame::Move(Vector3 angles) {
    // Each call covers a share of the angle that is left: 3% at speedLifting 1.5 and a frame of
    // 0.02 s, so the layer slows as it nears the end.
    targetRotation = Slerp(Object().LocalRotation(), Euler(angles), Time::Delta() * speedLifting);
    Object().SetLocalRotation(targetRotation);
    const Quaternion late = Slerp(targetRotation, Euler(angles), Time::Delta() * lateSofteningMultipler);
    lateRotate = EulerAngles(late);

    const float ahead = EulerDistance(late, targetRotation);
    // The lead shrinks as the layer nears its end. By default, going up allows spinning once the
    // lead is 5° or less, and going down allows it only while the lead is still 10° or more.
    canSpin = upDown == UpOrDown::UP ? ahead <= magnitudeBorder : ahead >= 2 * magnitudeBorder;
    if (!affector) return;
    affector->AffectRigidbody(velocity * affectVector);
    if (velocity > shakingSpeed) affector->Shake();
}

void BedFrame::Softening() {
    // Until a move has been made, lateRotate holds no pose to bounce to.
    if (upDown == UpOrDown::NONE) return;
    _softening.Kill();
    _softening = TweenLocalRotation(this, Object(), lateRotate, softeningDuration).Easing(Ease::OutBounce);
}

void BedFrame::OnPhysicsStep() {
    if (remote) return;
    const Quaternion now = Object().LocalRotation();
    // The first step has no earlier rotation and compares the pose with itself, which gives a
    // speed of 0 instead of a false jump.
    velocity = EulerDistance(prevLocalRotation.value_or(now), now) / Time::PhysicsDelta;
    prevLocalRotation = now;
}

} // namespace rz
