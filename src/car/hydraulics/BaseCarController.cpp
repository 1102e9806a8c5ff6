/*
 * Links one car's arms, input and sound, and turns a dance move into hops of the front and rear
 * arms. OnCreate takes the arms from CarInput and points each one back at this hub, so it has to
 * run before an arm reads carController. While CheckHeight is on, each physics step measures the
 * height under the front marker, and that one Distance feeds both the score and the timing of a
 * bot's hops.
 */
#include "car/hydraulics/BaseCarController.h"

#include "car/hydraulics/BackSuspensionController.h"
#include "car/hydraulics/FrontSuspensionController.h"
#include "car/hydraulics/NewFrontSuspensionController.h"
#include "car/vehicle/CarAudio.h"
#include "car/vehicle/CarInput.h"
#include "platform/core/Log.h"
#include "platform/input/VirtualInput.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/vehicle/VehicleController.h"

namespace rz {
namespace {

constexpr float pushDownImpulse = 1200;
// Compared with the raw Distance, before multipler is applied.
constexpr float botHopHeight = 0.3f;

} // namespace

RZ_COMPONENT(BaseCarController);
RZ_COMPONENT(BaseBotCarController);

void BaseCarController::OnCreate() {
    vController = GetComponent<VehicleController>();
    vAudio = GetComponent<CarAudio>();
    standartInput = GetComponent<CarInput>();
    frontSuspension = standartInput->suspensionControllersFront;
    backSuspension = standartInput->suspensionControllersBack;
    for (const auto& front : frontSuspension) front->carController = this;
    for (const auto& back : backSuspension) back->carController = this;
}

// Measured with the physics, so that neither the score nor a bot's timing depends on the frame rate.
void BaseCarController::OnPhysicsStep() {
    if (!CheckHeight) return;
    // The car's own body is skipped, or the ray could end on it instead of on the ground.
    const auto hit = Physics::Raycast({_frontSuspension->Position(), -Axis::Up}, {.skip = &vController->Body()});
    // With nothing below, Distance and the score keep their last values.
    if (!hit) return;
    Distance = hit->distance;
    multiplyedDistance = Distance * multipler;
    // Only ever raises the score: a height of 0.4 gives 20 at the default multipler, and a later
    // 0.3 gives 15 and leaves the 20 standing.
    fixedMaxDistance = std::max(fixedMaxDistance, multiplyedDistance);
}

void BaseCarController::OnFrame() {
    if (!isBot && vController->isControlable && VirtualInput::Released("M")) PushCarDown();
}

void BaseCarController::Handbrake(bool val) {
    ActiveCarEngine(!val);
    vController->isEnabledHandbrake = val;
}

void BaseCarController::ActiveCarEngine(bool isActive) {
    // Changes the idle sound alone. The engine is not stopped here, and the brake itself is the
    // flag that Handbrake sets.
    vAudio->idleVolume = isActive ? 1 : 0;
}

void BaseCarController::PlayAnimationHoppingpose() {
    Log::Info("Play hopping pose ");
    for (const auto& back : backSuspension) back->AnimationLiftUp();
    ActiveCarEngine(false);
}

void BaseCarController::PushCarDown() {
    // Acts along the car's own up axis, so a tilted car is pushed along its tilt. The impulse is a
    // single kick: a body of 1200 kg gains 1 m/s.
    vController->Body().AddForce(Object().Up() * -pushDownImpulse, ForceMode::Impulse);
}

void BaseCarController::Hop(DanceMoves move) {
    switch (move) {
        case DanceMoves::HOP_FRONT: return FrontHop();
        case DanceMoves::HOP_BACK: return BackHop();
        case DanceMoves::HOP_RIGHT: return RightHop();
        case DanceMoves::HOP_LEFT: return LeftHop();
        case DanceMoves::HOP_FULL: return FullHop();
        case DanceMoves::NONE: return;
    }
}

// A recording was made with the button's hop, and its rhythm fits no other.
void BaseCarController::FrontHop() {
    for (const auto& front : frontSuspension) isOnlineOpponent ? front->newController->Hop() : front->Hope();
}

void BaseCarController::BackHop() {
    for (const auto& back : backSuspension) back->JumpUp();
}

void BaseCarController::FullHop() {
    FrontHop();
    BackHop();
}

void BaseCarController::SideHop(WheelSide frontSide, WheelSide backSide) {
    // Front and rear sides are passed separately because the hops pair opposite labels: RightHop
    // asks for the LEFT front arm and the RIGHT rear one.
    for (const auto& front : frontSuspension) {
        if (front->side == frontSide) front->Hope();
    }
    for (const auto& back : backSuspension) {
        if (back->side == backSide) back->JumpUp();
    }
}

void BaseCarController::BotHoppingStartCoroutine() {
    if (isBot && isOnlineOpponent) return;
    // A second loop could never be stopped.
    StopHopping();
    hoppingCoroutine = StartRoutine(this, StartBotHopping());
}

Routine BaseCarController::StartBotHopping() {
    while (true) {
        // Relies on CheckHeight, since Distance is refreshed only while that is on.
        if (Distance <= botHopHeight) FrontHop();
        // Hands control back until the next physics step; without it the endless loop would never
        // return.
        co_await PhysicsStep();
    }
}

} // namespace rz
