/*
 * Turns the orbit camera by the stick, and swings it back behind the car once stick and fingers
 * have rested for `_restTime`.
 */
#include "modes/cameras/OrbitAssist.h"

#include "modes/input/AlternativeInputManager.h"
#include "platform/input/Gesture.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/scene/Time.h"
#include "platform/vehicle/OrbitCamera.h"
#include "platform/vehicle/VehicleController.h"

namespace rz {
namespace {

// It trails from the first of these speeds, and fully at the second.
constexpr float walkingSpeed = 1;
constexpr float cruisingSpeed = 8;

} // namespace

RZ_COMPONENT(OrbitAssist);

void OrbitAssist::OnCreate() {
    _orbit = GetComponent<OrbitCamera>();
}

void OrbitAssist::OnFrame() {
    if (!_orbit->Enabled() || !_orbit->target) return;
    const Ref<AlternativeInputManager> hub = AlternativeInputManager::ins;
    const bool stickMoved = hub && hub->IsLeftStickMoved();
    if (stickMoved) {
        // Unscaled time keeps the stick's speed the same when the game's time is slowed.
        _orbit->Turn(Vector2(hub->camRotateHorizontal, -hub->camRotateVertical) * _stickSpeed * Time::UnscaledDelta());
    }
    // Any finger on the screen restarts the rest.
    if (stickMoved || Gesture::OfThisFrame().fingerCount > 0) _lastTurn = Time::UnscaledNow();
    if (Time::UnscaledNow() > _lastTurn + _restTime) TrailTheCar();
}

void OrbitAssist::TrailTheCar() {
    const auto vehicle = _orbit->target->GetComponentInParent<VehicleController>();
    if (!vehicle) return;
    // At a speed of 4.5 this is (4.5 - 1) / (8 - 1) = 0.5, half the sharpness.
    const float sharpness = _trailSharpness * InverseLerp(walkingSpeed, cruisingSpeed, vehicle->Speed());
    // The shorter way round: from 350 to 10 is +20, not -340.
    const float behind = DeltaAngle(_orbit->yawTarget, vehicle->Object().WorldEuler().y);
    // The clamp keeps a long frame from swinging past the car's heading.
    _orbit->Turn({behind * Clamp01(sharpness * Time::Delta()), 0});
}

} // namespace rz
