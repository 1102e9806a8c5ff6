#pragma once

#include "platform/scene/Component.h"

namespace rz {

class Collider;
class RigidBody;

// The first two act through the next physics step, the others at once. Acceleration and VelocityChange ignore the
// mass.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };
BOOST_DESCRIBE_ENUM(ForceMode, Force, Acceleration, Impulse, VelocityChange)

struct Collision {
    // What was touched. The body is empty for scenery; on an exit, both may be gone.
    Ref<Collider> collider;
    Ref<RigidBody> body;
    Vector3 point;
    // Away from what was touched.
    Vector3 normal;
    // Of what was touched, as this body saw it before the step.
    Vector3 relativeVelocity;
    float impulse = 0;
};

// Moves its object by the physics, with the colliders on and under it as its shape. Inside a physics step the
// object stands at the simulated pose, and in a frame between the last two. Moving the object moves the body.
class RigidBody : public Component {
public:
    struct Native;
    static constexpr int ExecutionOrder = -1000;

    // Raised after a physics step, once for each pair of colliders.
    Event<const Collision&> collisionEntered;
    Event<const Collision&> collisionStayed;
    Event<const Collision&> collisionExited;

    RigidBody();
    ~RigidBody() override;

    float Mass() const { return _mass; }
    void SetMass(float mass);
    // The share of the velocity that is lost in a second.
    void SetDrag(float linear, float angular);
    bool UsesGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);
    // A kinematic body goes where its object is put, and pushes others aside.
    bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool isKinematic);
    bool IsRotationFrozen() const { return _freezeRotation; }
    void SetFreezeRotation(bool freeze);
    // In the object's own axes.
    Vector3 CenterOfMass() const { return _centerOfMass; }
    void SetCenterOfMass(Vector3 center);
    Vector3 WorldCenterOfMass() const;

    // The simulated pose.
    Vector3 Position() const;
    Quaternion Rotation() const;
    // Puts the body and its object there at once; the velocities stay.
    void Teleport(Vector3 position, Quaternion rotation);

    Vector3 Velocity() const;
    void SetVelocity(Vector3 velocity);
    // Radians a second, about the world's axes.
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(Vector3 velocity);
    Vector3 PointVelocity(Vector3 point) const;
    Vector3 PointVelocityBeforeStep(Vector3 point) const;

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

    // For what works in the sub-steps: an impulse that does not keep the body awake, and the mass that it meets.
    void ApplyImpulse(Vector3 impulse, Vector3 point);
    float MassAt(Vector3 point, Vector3 direction) const;

    // A body that has been still for two seconds sleeps until something disturbs it.
    bool IsSleeping() const;
    void WakeUp();

    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    struct Pose {
        Vector3 position;
        Quaternion rotation;
        bool operator==(const Pose&) const = default;
    };

    // Brings Bullet's body up to date before it is used.
    Native& Prepared();
    void Rebuild();
    Matrix4 PlacementOf(const Collider& collider) const;
    Pose Simulated() const;
    void SetSimulated(const Pose& pose);
    void Show(const Pose& pose);
    bool ObjectWasMoved() const;
    void FollowObject();

    void FollowScene();
    void BeginStep();
    void SubStep(float seconds);
    void EndStep();
    void ShowBlended(float blend);

    float _mass = 1;
    float _drag = 0;
    float _angularDrag = 0.05f;
    bool _useGravity = true;
    bool _isKinematic = false;
    bool _freezeRotation = false;
    // Zero leaves it in the middle of the colliders.
    Vector3 _centerOfMass;
    // The body turns like a solid box of this size. Zero takes the size of the colliders.
    Vector3 _inertiaBox;

    std::unique_ptr<Native> _native;
    Pose _previous;
    Pose _current;
    Pose _shown;
    unsigned _shownVersion = 0;
    Vector3 _force;
    Vector3 _torque;
    Vector3 _velocityBefore;
    Vector3 _angularVelocityBefore;

    BOOST_DESCRIBE_CLASS(RigidBody, (Component), (), (),
                         (_mass, _drag, _angularDrag, _useGravity, _isKinematic, _freezeRotation, _centerOfMass,
                          _inertiaBox))
};

} // namespace rz
