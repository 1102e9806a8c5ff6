#pragma once

#include "platform/scene/Component.h"

namespace rz {

// Where the modes put their cars and cameras in this location.
class LocationParams : public Component {
public:
    static inline Ref<LocationParams> ins;

    // Everything under it is a point of the dance camera.
    Ref<SceneObject> danceCameraPatch;
    Ref<SceneObject> dancingEnvironment;
    Ref<SceneObject> hoppingEnvironment;
    Ref<SceneObject> hoppingPlayerPosition;
    Ref<SceneObject> hoppingBotPosition;
    Ref<SceneObject> hoppingCameraPosition;
    Ref<SceneObject> repeatorModePlayerPosition;
    Ref<SceneObject> repeatorModeBotPosition;
    Ref<SceneObject> repeatorModeCameraPosition;

    void OnCreate() override { ClaimSingleton(ins); }

    // The dancing set stands in every mode, and the hopping set only in the duel.
    void ShowSets(bool hopping);

private:
    BOOST_DESCRIBE_CLASS(LocationParams, (Component),
                         (danceCameraPatch, dancingEnvironment, hoppingEnvironment, hoppingPlayerPosition,
                          hoppingBotPosition, hoppingCameraPosition, repeatorModePlayerPosition,
                          repeatorModeBotPosition, repeatorModeCameraPosition),
                         (), ())
};

} // namespace rz
