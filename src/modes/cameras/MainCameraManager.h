/*
 * Declares the switch between a mode's camera views and the small steps that move the photo
 * camera. A view is chosen by setting freerideCameraState and calling ChangeCamState, or by
 * calling an Enable method directly. The CameraMove and CameraRotate methods each add one fixed
 * step to the camera's present pose, and don't check which view is on.
 */
#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace rz {

class Camera;
class ClapCamera;
class FollowCamera;
class OrbitCamera;
class TargetCamera;

// NONE is the photo camera.
enum class FreeRideCameraState { ORBIT, FOLLOW, HOOD, NONE = 4 };
BOOST_DESCRIBE_ENUM(FreeRideCameraState, ORBIT, FOLLOW, HOOD, NONE)

// On the main camera of a mode's scene. It decides which of the camera's components moves it.
class MainCameraManager : public Component {
public:
    static inline Ref<MainCameraManager> ins;

    // Taken from the same object in OnCreate, and so not described with the references below.
    Ref<Camera> cam;
    Ref<FollowCamera> followCam;
    Ref<OrbitCamera> cameraOrbit;
    Ref<ClapCamera> clapCamera;
    // Either the car's object or a point on it, such as the hood's; Aim allows for both.
    Ref<SceneObject> CameraTarget;
    FreeRideCameraState freerideCameraState = FreeRideCameraState::FOLLOW;
    // Follows the state and is rewritten by ChangeCamState: true while the state applied last is
    // NONE.
    bool isEnabledCinematicCamera = false;
    bool playersNicknamesEnabled = true;

    // Raised with the new value once the view and the handbrake have been switched.
    Event<bool> OnEnabledCinematicCamera;

    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;

    // Applies freerideCameraState.
    void ChangeCamState();
    void EnableOrbitCam();
    void EnableVehicleCamera();
    void EnableDanceMode();
    // Without a point the camera stays where it is.
    void EnableStaticCamera(Ref<SceneObject> camPos);
    // With no component on, the pose is left to Move and Rotate.
    void EnableFreeCam() { DisableAllCams(); }
    void EnableCamFollowTarget(Ref<SceneObject> target);
    void DisableAllCams();

    // The photo camera holds the car with its handbrake.
    void EnableDisableCinematiCamera();
    void EnableDisabePlayersNicknamesUI();

    // Along the camera's own axes, and by Euler angles.
    void Move(Vector3 metres);
    void Rotate(Vector3 degrees);

    // With the values below, a step is 0.2 * 0.45 = 0.09 metres, and a turn 0.2 * 0.85 = 0.17
    // degrees. Both are per call and not per second.
    float GetCord() const { return fixedCordinateForMove * moveMultipler; }
    float GetRotateCord() const { return fixedCordinateForMove * rotateMultipler; }
    void CameraMoveForward() { Move({0, 0, GetCord()}); }
    void CameraMoveBack() { Move({0, 0, -GetCord()}); }
    void CameraMoveLeft() { Move({-GetCord(), 0, 0}); }
    void CameraMoveRight() { Move({GetCord(), 0, 0}); }
    // Up and down follow the world's axis, unlike the four moves above, so a tilted camera still
    // rises straight.
    void CameraMoveUp() { Object().SetPosition(Object().Position() + Axis::Up * GetCord()); }
    void CameraMoveDown() { Object().SetPosition(Object().Position() - Axis::Up * GetCord()); }
    void CameraRotateLeft() { Rotate({0, -GetRotateCord(), 0}); }
    void CameraRotateRight() { Rotate({0, GetRotateCord(), 0}); }
    // A smaller pitch looks higher, hence the minus. Rotate stops it short of the vertical.
    void CameraRotateUp() { Rotate({-GetRotateCord(), 0, 0}); }
    void CameraRotateDown() { Rotate({GetRotateCord(), 0, 0}); }
    // Rolls the camera about its line of sight; Rotate sets no limit for this angle.
    void CameraRotateLeftAngle() { Rotate({0, 0, GetRotateCord()}); }
    void CameraRotateRightAngle() { Rotate({0, 0, -GetRotateCord()}); }

private:
    void Aim(TargetCamera& camera);
    void TakePose(const SceneObject& point);

    float fixedCordinateForMove = 0.2f;
    float moveMultipler = 0.45f;
    float rotateMultipler = 0.85f;
    // Above the car's origin.
    float _lookHeight = 0.8f;
    // What the camera drew at the start, kept for when the nicknames are shown again.
    LayerMask startLayerMask;

    BOOST_DESCRIBE_CLASS(MainCameraManager, (Component),
                         (followCam, cameraOrbit, clapCamera, CameraTarget, freerideCameraState,
                          isEnabledCinematicCamera, playersNicknamesEnabled, EnableDisableCinematiCamera),
                         (), (_lookHeight))
};

} // namespace rz
