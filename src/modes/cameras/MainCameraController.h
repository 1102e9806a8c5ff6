#pragma once

#include "platform/scene/Component.h"

namespace rz {

class BaseDialog;
class Camera;
class OrbitCamera;

// Rests the garage's camera while windows cover it. A scene may have none.
class MainCameraController : public Component {
public:
    static inline Ref<MainCameraController> ins;

    void OnCreate() override;

    void DisableCamera(Ref<BaseDialog> dialog);
    void EnableCamera(Ref<BaseDialog> dialog);

private:
    void Apply();

    Ref<Camera> camera;
    Ref<OrbitCamera> cameraOrbit;
    // Stands behind the windows in the scene's place.
    Ref<SceneObject> _backdrop;
    std::vector<Ref<BaseDialog>> openedDialogs;

    BOOST_DESCRIBE_CLASS(MainCameraController, (Component), (), (), (camera, cameraOrbit))
};

} // namespace rz
