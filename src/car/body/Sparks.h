#pragma once

#include "platform/scene/Component.h"

namespace rz {

class ParticleSystem;
class RigidBody;
struct Collision;

// Throws sparks where the body on its object scrapes along something, if the setting was on when it started.
class Sparks : public Component {
public:
    Ref<SceneObject> parrentForParticles;
    // Made from the EffectsManager's template, unless it is given one.
    Ref<ParticleSystem> sparks;
    // Sparks a second for each joule.
    float rateMultipler = 0.02f;
    float maxParticlesEmmit = 500;

    static float KineticEnergy(const RigidBody& body);

    void OnStart() override;
    // Takes a new copy of the "Sparks" template in place of the one it has.
    void ChangeSparksPrefab();

private:
    void Scrape(const Collision& collision);

    Ref<RigidBody> rb;
    bool isEnabledSparks = false;

    BOOST_DESCRIBE_CLASS(Sparks, (Component),
                         (parrentForParticles, sparks, rateMultipler, maxParticlesEmmit, ChangeSparksPrefab), (), ())
};

} // namespace rz
