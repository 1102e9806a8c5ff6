/*
 * Puts the object behind its target, and nearer while scenery blocks the sight line.
 */
#include "platform/vehicle/TargetCamera.h"

#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Time.h"

namespace rz {
namespace {

constexpr float wallGap = 0.4f;
constexpr float leastShare = 0.2f;
constexpr float drawingIn = 25;
constexpr float backingOut = 3;

} // namespace

void TargetCamera::Place(Quaternion rotation, float distance) {
    const Ray sight{target->Position() + targetOffset, rotation * -Axis::Forward};
    const auto hit =
        Physics::Raycast(sight, {distance + wallGap, obstacles, target->GetComponentInParent<RigidBody>().Get()});
    // At a distance of 7, a wall hit at 3.9 leaves (3.9 - 0.4) / 7 = 0.5. Whatever has a body
    // doesn't count as a wall.
    const float clear = hit && !hit->body ? std::max((hit->distance - wallGap) / distance, leastShare) : 1;
    // Drawing in is quick, to get clear of the wall, and backing out is slow.
    _clearShare =
        Lerp(_clearShare, clear, Approach(clear < _clearShare ? drawingIn : backingOut, Time::UnscaledDelta()));
    Object().SetPosition(sight.At(distance * _clearShare));
    Object().SetRotation(rotation);
}

} // namespace rz
