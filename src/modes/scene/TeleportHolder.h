#pragma once

#include "platform/scene/Component.h"

namespace rz {

// A teleport place whose points are objects of the scene.
class TeleportHolder : public Component {
public:
    void SpawnCarOnRandomPos();

private:
    std::vector<Ref<SceneObject>> teleportPositions;

    BOOST_DESCRIBE_CLASS(TeleportHolder, (Component), (SpawnCarOnRandomPos), (), (teleportPositions))
};

} // namespace rz
