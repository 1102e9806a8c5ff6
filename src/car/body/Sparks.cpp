/*
 * Emits particles at the contact point while the body touches something and moves, at a rate that
 * follows its kinetic energy. OnStart reads the setting, finds the body and makes the particle
 * system if none was given. It subscribes Scrape last, because Scrape uses all three.
 */
#include "car/body/Sparks.h"

#include "app/utilities/Mat.h"
#include "car/body/EffectsManager.h"
#include "data/settings/ISettingsAssistant.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/templates/Template.h"

namespace rz {
namespace {

constexpr float leastSpeed = 0.02f;

} // namespace

RZ_COMPONENT(Sparks);

float Sparks::KineticEnergy(const RigidBody& body) {
    return body.Mass() * glm::dot(body.Velocity(), body.Velocity()) / 2;
}

void Sparks::OnStart() {
    isEnabledSparks = Settings().isEnabledSparks.Get();
    rb = GetComponent<RigidBody>();
    if (!sparks) sparks = EffectsManager::ins->sparks->Instantiate(parrentForParticles).GetComponent<ParticleSystem>();
    rb->collisionStayed.Subscribe(this, &Sparks::Scrape);
}

void Sparks::ChangeSparksPrefab() {
    // The parent is read before the old object is destroyed, so that the new copy hangs in the
    // same place.
    const Ref<SceneObject> parent = sparks ? sparks->Object().Parent() : parrentForParticles;
    if (sparks) Destroy(sparks->Object());
    sparks = Instantiate("Sparks", parent).GetComponent<ParticleSystem>();
}

void Sparks::Scrape(const Collision& collision) {
    const Vector3 speeds = glm::abs(rb->Velocity());
    // Looks at the fastest single axis, so a body that merely rests on the ground throws nothing.
    if (!isEnabledSparks || std::max({speeds.x, speeds.y, speeds.z}) <= leastSpeed) return;
    // By default 1000 kg at 5 m/s is 12500 J and gives 250 sparks a second; from 25000 J on, the
    // cap of 500 holds.
    sparks->rate = std::min(rateMultipler * std::floor(KineticEnergy(*rb)), maxParticlesEmmit);
    sparks->Object().SetPosition(collision.point);
    sparks->Object().SetLocalEuler(Mat::RandomVector3(0, 270));
    sparks->Play();
}

} // namespace rz
