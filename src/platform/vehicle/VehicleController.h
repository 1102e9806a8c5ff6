#pragma once

#include "platform/scene/Component.h"

namespace rz {

class RigidBody;
class WheelCollider;

enum class VehicleSide { NONE, RIGHT, LEFT };
BOOST_DESCRIBE_ENUM(VehicleSide, NONE, RIGHT, LEFT)

enum class WheelPosition { NONE, FRONT, BACK };
BOOST_DESCRIBE_ENUM(WheelPosition, NONE, FRONT, BACK)

struct VehicleWheel {
    Ref<WheelCollider> wheelCollider;
    // A child of the collider's object, which is put on the hub, steered and rolled.
    Ref<SceneObject> wheelTransform;
    VehicleSide side = VehicleSide::NONE;
    // Front wheels steer, and back ones have the handbrake.
    WheelPosition sidePos = WheelPosition::NONE;
    bool drive = false;
};
BOOST_DESCRIBE_STRUCT(VehicleWheel, (), (wheelCollider, wheelTransform, side, sidePos, drive))

// Engine, brakes and steering of the RigidBody on its object.
class VehicleController : public Component {
public:
    // After whatever feeds it, and before whatever hangs on its wheels.
    static constexpr int ExecutionOrder = 20;

    std::vector<VehicleWheel> wheels;
    // A quarter of the car's pull in newtons, however many wheels are driven.
    float maxDriveForce = 1500;
    float maxSteerAngle = 22;
    bool stabilityControl = true;
    bool antiLockBrakes = true;
    bool tractionControl = true;

    // Steering and throttle are -1..1, the brakes 0..1.
    float steerInput = 0;
    float throttleInput = 0;
    float brakeInput = 0;
    float handbrakeInput = 0;

    // For others to read: whether the player may work this car.
    bool isControlable = true;
    // Holds the car whatever the inputs say.
    bool isEnabledHandbrake = false;
    // The game time before which ResetVehicle does nothing.
    float lastResetPositionTime = 0;

    // Forward, in metres a second.
    float Speed() const { return _speed; }
    float HandbrakeApplied() const { return isEnabledHandbrake ? 1 : handbrakeInput; }
    RigidBody& Body() const;
    // Drops the car back on its wheels.
    void ResetVehicle();

    void OnAttach() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;

private:
    float Wheelbase() const;
    void Steer(Vector3 velocity);
    void DriveAndBrake(Vector3 velocity);
    float CreepBack();
    void Stabilise(Vector3 velocity);

    Ref<RigidBody> _body;
    float _speed = 0;
    bool _held = false;
    Vector3 _parkedAt;
    float _steering = 0;
    float _steerAngle = 0;

    BOOST_DESCRIBE_CLASS(VehicleController, (Component),
                         (wheels, maxDriveForce, maxSteerAngle, stabilityControl, antiLockBrakes, tractionControl,
                          steerInput, throttleInput, brakeInput, handbrakeInput, isControlable, isEnabledHandbrake,
                          ResetVehicle),
                         (), (_speed))
};

} // namespace rz
