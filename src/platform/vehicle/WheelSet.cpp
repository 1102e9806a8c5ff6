/*
 * Runs the suspension of all wheels of a body inside the physics sub-steps. The first sub-step
 * takes in the wheels' new mounts and shares out the body's mass; then each sub-step probes the
 * ground for every wheel before it pushes with any. After the simulation, EndStep settles where
 * the wheels are drawn.
 */
#include "platform/vehicle/WheelSet.h"

#include <algorithm>

#include "platform/physics/RigidBody.h"
#include "platform/scene/Engine.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/scene/Time.h"
#include "platform/vehicle/WheelCollider.h"

namespace rz {

RZ_COMPONENT(WheelSet);

void WheelSet::Add(WheelCollider& wheel) {
    // A wheel adds itself whenever it is enabled, and a second entry would push the body twice.
    std::erase_if(_wheels, [&](const Entry& entry) { return entry.wheel == &wheel; });
    _wheels.push_back({wheel});
}

void WheelSet::OnEnable() {
    _body = GetComponent<RigidBody>();
    Physics::BeforeSubStep().Subscribe(this, &WheelSet::SubStep);
    // After the line above, so that the physics has subscribed first.
    Engine::Current().At(Phase::Simulate).Subscribe(this, &WheelSet::EndStep);
}

void WheelSet::OnDisable() {
    Physics::BeforeSubStep().Unsubscribe(this);
    Engine::Current().At(Phase::Simulate).Unsubscribe(this);
}

void WheelSet::BeginStep() {
    // Disabled and destroyed wheels leave here, before the mass is shared among the rest.
    std::erase_if(_wheels, [](const Entry& entry) { return !entry.wheel || !entry.wheel->IsActiveAndEnabled(); });
    for (const Entry& entry : _wheels) {
        if (entry.wheel->BeginStep(*_body)) _body->WakeUp();
    }
    ShareOutMass();
}

// The evenest shares that balance about the centre of mass, so that the body rests level wherever its wheels are.
void WheelSet::ShareOutMass() {
    const auto lever = [this](const Entry& entry) {
        const Vector3 offset = entry.wheel->_mount - _body->CenterOfMass();
        return Vector3(1, offset.x, offset.z);
    };
    glm::mat3 moments(0);
    for (const Entry& entry : _wheels) moments += glm::outerProduct(lever(entry), lever(entry));
    const float even = 1 / static_cast<float>(std::max<size_t>(_wheels.size(), 1));
    // With wheels 1 m ahead of and 3 m behind the centre, two on each axle, the front ones get 3/8
    // of the mass each and the back ones 1/8. Wheels in one line, or fewer than three, leave the
    // matrix singular and share evenly.
    const Vector3 weights = glm::determinant(moments) > 1e-3f ? glm::inverse(moments)[0] : Vector3(even, 0, 0);
    for (Entry& entry : _wheels) {
        // The floor keeps the share above zero, as Push divides by it.
        entry.sprungMass = _body->Mass() * std::max(glm::dot(weights, lever(entry)), even / 4);
    }
}

void WheelSet::SubStep(int index) {
    if (index == 0) BeginStep();
    // Asked after BeginStep, which may just have woken the body.
    _resting = _body->IsKinematic() || _body->IsSleeping();
    if (_resting) return;

    const LayerMask layers = Physics::LayersCollidingWith(Object().GetLayer());
    const float progress = static_cast<float>(index + 1) / Physics::SubSteps;
    for (const auto& [wheel, mass] : _wheels) wheel->Probe(*_body, progress, mass, layers);
    for (const auto& [wheel, mass] : _wheels) wheel->Push(*_body, mass, Time::PhysicsDelta / Physics::SubSteps);
}

void WheelSet::EndStep() {
    const LayerMask layers = Physics::LayersCollidingWith(Object().GetLayer());
    for (const auto& [wheel, mass] : _wheels) {
        if (!wheel) continue;
        if (_resting) {
            wheel->tire.Stop();
        } else {
            // Once more where the body has ended up, so that the drawn tire stands on the ground.
            wheel->Probe(*_body, 1, mass, layers);
        }
        if (_body->IsKinematic()) {
            wheel->_ground.reset();
            // This compression makes the hub offset zero, so a kinematic body's wheels are drawn
            // at their mounts.
            wheel->_compression = wheel->suspensionDistance * wheel->suspensionSpring.targetPosition;
        }
        wheel->EndStep();
    }
}

} // namespace rz
