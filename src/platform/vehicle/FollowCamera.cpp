#include "platform/vehicle/FollowCamera.h"

#include "platform/physics/RigidBody.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/scene/Time.h"

namespace rz {
namespace {

constexpr float fullSpeed = 35;
// At full speed the camera has fallen back by this share of its distance.
constexpr float fallingBack = 0.2f;
// Of the view, above the target, so that the road ahead shows.
constexpr float lookUp = 4;

} // namespace

RZ_COMPONENT(FollowCamera);

void FollowCamera::OnLateFrame() {
    if (!target) return;
    const Ref<RigidBody> body = target->GetComponentInParent<RigidBody>();
    const Vector3 velocity = body ? body->Velocity() : Vector3(0);
    const float speed = std::max(glm::dot(velocity, target->Forward()), 0.0f);
    const Vector3 heading = target->Forward() + Normalized(velocity) * InverseLerp(2, 10, speed);

    // A new target is taken up at once.
    const float seconds = std::exchange(_followed, target) == target ? Time::Delta() : 1e3f;
    _yaw = LerpAngle(_yaw, glm::degrees(std::atan2(heading.x, heading.z)), Approach(turnSharpness, seconds));
    _height = Lerp(_height, target->Position().y, Approach(heightSharpness, seconds));
    _speed = Lerp(_speed, speed, Approach(1, seconds));

    const float rise = glm::clamp(glm::degrees((target->Position().y - _height) / distance), -pitch, pitch);
    Place(Euler(pitch - rise, _yaw, 0), distance * (1 + fallingBack * Clamp01(_speed / fullSpeed)));
    Object().SetRotation(Euler(pitch - rise - lookUp, _yaw, 0));
}

} // namespace rz
