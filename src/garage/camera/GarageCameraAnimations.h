#pragma once

#include "economy/checkout/TuningDetailStates.h"
#include "garage/decals/DecalSide.h"
#include "platform/scene/Component.h"

namespace rz {

class Camera;
class OrbitCamera;

// On the garage's camera: the views of the editors, and the switches that give the camera to the player's fingers.
class GarageCameraAnimations : public Component {
public:
    static inline Ref<GarageCameraAnimations> ins;

    Ref<OrbitCamera> camOrbit;
    Ref<Camera> mainCam;

    void OnCreate() override;

    void EnableCameraOrbit();
    // Takes the input away; with `disableUpdate`, a pose that is written from outside stays.
    void DisableCameraOrbit(bool disableUpdate);
    // An editor's camera lock: the input goes while it is on, and comes back when it is off.
    void LockCameraOrbit(bool locked);
    void CameraToNormalPos();
    // Turns to that item, and then hands the camera back. An item with no view of its own changes nothing.
    void PlayDetailsTuningAnimation(TuningDetailStates state);
    void SetupCameraPosToRimsEdit();
    // How near the player may come: in the decal and accessory editors, and elsewhere.
    void SetupDecalsClampDistance();
    void SetupDfaultClampDistance();

    // The side views leave the orbit off until EnableCameraOrbit.
    void SetSide(DecalSide side);
    void DecalsLeftAnimation() { ShowFrom(*transformLeftCameraTarget, false); }
    // The car on its side turns its underside to the left, and stands higher.
    void UndersideAnimation();
    // The orbit's turn to the same.
    void TurnToUnderside();
    void DecalsRightAnimation() { ShowFrom(*transformRightCameraTarget, false); }
    void DecalsTopAnmation();
    void DecalsFrontAnmation() { ShowFrom(*transformFrontCameraTarget, true); }
    void DecalsBackAnmation() { ShowFrom(*transformBackCameraTarget, true); }
    // These slide a side view along the car, for `t` from 0 to 1.
    void ChangeHorizontalPosition(float t) { Slide(2, -2, t); }
    void ChangeFrontPosition(float t) { Slide(3, 5, t); }
    void ChangeBackPosition(float t) { Slide(-2.5f, -6, t); }

    void SetClipPlaneNear(float value);
    void SetDefaults();

private:
    // Yaw, pitch and distance, in a second, after which the player may orbit again.
    void Turn(Vector3 view);
    void ShowFrom(const SceneObject& viewpoint, bool disableUpdate);
    void Slide(float fromZ, float toZ, float t);

    Ref<SceneObject> transformTopCameraTarget;
    Ref<SceneObject> transformLeftCameraTarget;
    Ref<SceneObject> transformRightCameraTarget;
    Ref<SceneObject> transformBackCameraTarget;
    Ref<SceneObject> transformFrontCameraTarget;
    Vector2 defaultCameraClampDistance{4.2f, 7.5f};
    Vector2 decalCameraClampDistance{3, 7.5f};

    BOOST_DESCRIBE_CLASS(GarageCameraAnimations, (Component), (camOrbit, mainCam), (),
                         (transformTopCameraTarget, transformLeftCameraTarget, transformRightCameraTarget,
                          transformBackCameraTarget, transformFrontCameraTarget, defaultCameraClampDistance,
                          decalCameraClampDistance))
};

} // namespace rz
