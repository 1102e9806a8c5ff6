/*
 * Goes through the listed cars and has the Sparks component of each change its prefab.
 */
#include "devtools/CarsPrefabChanger.h"

#include "car/body/Sparks.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(CarsPrefabChanger);

void CarsPrefabChanger::ChangeAllSparks() {
    for (const Ref<SceneObject>& car : cars) car->GetComponent<Sparks>()->ChangeSparksPrefab();
}

} // namespace rz
