#pragma once

#include "platform/core/Event.h"
#include "platform/core/Geometry.h"
#include "platform/scene/Layer.h"

namespace rz {

class Collider;
class RigidBody;

struct RayHit {
    Vector3 point;
    // Faces the ray.
    Vector3 normal;
    float distance = 0;
    Ref<Collider> collider;
    // Empty for scenery.
    Ref<RigidBody> body;
};

struct RayOptions {
    float maxDistance = 1e6f;
    LayerMask layers;
    // None of this body's colliders are hit.
    const RigidBody* skip = nullptr;
};

namespace Physics {

inline constexpr float Gravity = 9.81f;
// Stiff springs need shorter steps than the game does.
inline constexpr int SubSteps = 4;

// The nearest solid collider. Triggers are passed, and so is a box that the ray starts in.
std::optional<RayHit> Raycast(const Ray& ray, const RayOptions& options = {});

// All layers collide until told otherwise. A body counts as on the layer of its own object.
void SetLayersCollide(Layer a, Layer b, bool collide);
LayerMask LayersCollidingWith(Layer layer);

// Raised before each sub-step, with its number from 0.
Event<int>& BeforeSubStep();

} // namespace Physics
} // namespace rz
