/*
 * Swaps the intact prop for a prefab's pieces, which are put under Prop(), the object that
 * Autodestroy destroys, so they go with it.
 */
#include "modes/world/PhysicsPropSpawner.h"

#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/templates/Template.h"

namespace rz {

RZ_COMPONENT(PhysicsPropSpawner);

SceneObject& PhysicsPropSpawner::Prop() const {
    return hasParrent ? *Object().Parent() : Object();
}

void PhysicsPropSpawner::Break(Vector3) {
    boxCol->SetEnabled(false);
    currentMesh->SetEnabled(false);
    SpawnPrefab();
}

void PhysicsPropSpawner::SpawnPrefab() {
    // Asleep until Wake(), so that the pieces are in place and on their layer before they start.
    SceneObject& pieces = propPrefab->InstantiateAsleep(Prop());
    pieces.SetLocalPosition({});
    pieces.SetLocalRotation({});
    pieces.SetLocalScale(Vector3(1));
    pieces.SetLayerRecursively(Layer("CityDrop"));
    pieces.Wake();
}

} // namespace rz
