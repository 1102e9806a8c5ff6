/*
 * Reads where its markers stand at the moment of the call, and leaves the random choice among them
 * to GameSceneController.
 */
#include "modes/scene/TeleportHolder.h"

#include "modes/scene/GameSceneController.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(TeleportHolder);

void TeleportHolder::SpawnCarOnRandomPos() {
    std::vector<Vector3> points;
    points.reserve(teleportPositions.size());
    for (const Ref<SceneObject>& marker : teleportPositions) points.push_back(marker->Position());
    GameSceneController::ins->SpawnCarOnPos(points);
}

} // namespace rz
