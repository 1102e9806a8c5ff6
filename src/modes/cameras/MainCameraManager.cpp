/*
 * Chooses what moves the main camera: its orbit, follow or clap component, the hood's point, or
 * calls to Move and Rotate. The Enable methods begin by switching all three components off, so
 * that two never steer at once. freerideCameraState holds the view that the change key steps from;
 * the dance, static and free cameras don't alter it. CameraTarget is shared by the views: Aim
 * fills it when it is empty, and the hood replaces it.
 */
#include "modes/cameras/MainCameraManager.h"

#include "car/CarManager.h"
#include "car/CarSettings.h"
#include "car/hydraulics/BaseCarController.h"
#include "data/settings/ISettingsAssistant.h"
#include "modes/cameras/ClapCamera.h"
#include "modes/input/AlternativeInputManager.h"
#include "platform/input/VirtualInput.h"
#include "platform/render/Camera.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/vehicle/FollowCamera.h"
#include "platform/vehicle/OrbitCamera.h"

namespace rz {
namespace {

constexpr int defaultFarDistance = 600;
// Short of straight up or down, where the Euler angles would flip.
constexpr float steepestPitch = 89;

// Null without a CarManager or a spawned car, so callers test it before use.
Ref<CarSettings> PlayerCar() {
    return CarManager::ins ? CarManager::ins->lastSpawnedCar : nullptr;
}

} // namespace

RZ_COMPONENT(MainCameraManager);

void MainCameraManager::OnCreate() {
    if (!ClaimSingleton(ins)) return;
    cam = GetComponent<Camera>();
    // A stored distance of zero or less is replaced by 600 and saved, as the far clip plane needs
    // a positive one.
    if (Settings().CamFarDistanse.Get() <= 0) Settings().CamFarDistanse.Set(defaultFarDistance);
    cam->farClip = static_cast<float>(Settings().CamFarDistanse.Get());
    startLayerMask = cam->cullingMask;
    DisableAllCams();
}

void MainCameraManager::OnFrame() {
    using enum FreeRideCameraState;
    const Ref<AlternativeInputManager> hub = AlternativeInputManager::ins;
    if (!VirtualInput::Released("C") && !(hub && hub->GetButtonUp("ChangeCamera"))) return;
    // The photo camera ignores the key; EnableDisableCinematiCamera is the way out of it.
    if (freerideCameraState == NONE) return;
    freerideCameraState = freerideCameraState == ORBIT ? FOLLOW : freerideCameraState == FOLLOW ? HOOD : ORBIT;
    ChangeCamState();
}

// The hood view has no component of its own. The pose is copied late in the frame, after the car
// had its turn to move, so that the view doesn't lag behind it.
void MainCameraManager::OnLateFrame() {
    if (freerideCameraState == FreeRideCameraState::HOOD && CameraTarget) TakePose(*CameraTarget);
}

// The flag is derived from the state here, so code that sets freerideCameraState has to call this
// for the two to match.
void MainCameraManager::ChangeCamState() {
    isEnabledCinematicCamera = freerideCameraState == FreeRideCameraState::NONE;
    switch (freerideCameraState) {
        case FreeRideCameraState::ORBIT: return EnableOrbitCam();
        case FreeRideCameraState::FOLLOW: return EnableVehicleCamera();
        case FreeRideCameraState::HOOD: return EnableCamFollowTarget(PlayerCar() ? PlayerCar()->camHoodView : nullptr);
        case FreeRideCameraState::NONE: return DisableAllCams();
    }
}

void MainCameraManager::DisableAllCams() {
    followCam->SetEnabled(false);
    cameraOrbit->SetEnabled(false);
    clapCamera->SetEnabled(false);
}

// Points one of the target cameras at the car and turns it on. With neither a target nor a car,
// every camera component stays off.
void MainCameraManager::Aim(TargetCamera& camera) {
    DisableAllCams();
    if (!CameraTarget && PlayerCar()) CameraTarget = PlayerCar()->Object();
    if (!CameraTarget) return;
    // The hood's view point stays the target once it was used, and is higher than the car's origin.
    const Ref<CarSettings> car = CameraTarget->GetComponentInParent<CarSettings>();
    // Takes the target's own height off the offset, so the camera looks at the same spot above the
    // car from either target. A hood point 1.1 above the origin gives 0.8 - 1.1 = -0.3; the car
    // itself gives 0.8.
    const float targetHeight = car ? car->Object().PointToLocal(CameraTarget->Position()).y : 0;
    camera.target = CameraTarget;
    camera.targetOffset = Axis::Up * (_lookHeight - targetHeight);
    camera.SetEnabled(true);
}

void MainCameraManager::EnableOrbitCam() {
    Aim(*cameraOrbit);
}

void MainCameraManager::EnableVehicleCamera() {
    Aim(*followCam);
}

void MainCameraManager::EnableDanceMode() {
    DisableAllCams();
    clapCamera->SetEnabled(true);
    clapCamera->Play();
}

void MainCameraManager::EnableStaticCamera(Ref<SceneObject> camPos) {
    DisableAllCams();
    if (camPos) TakePose(*camPos);
}

// Only stores the target; OnLateFrame follows it while the state is HOOD. A null one makes the
// next Aim fall back to the player's car.
void MainCameraManager::EnableCamFollowTarget(Ref<SceneObject> target) {
    DisableAllCams();
    CameraTarget = target;
}

void MainCameraManager::TakePose(const SceneObject& point) {
    Object().SetPosition(point.Position());
    Object().SetRotation(point.Rotation());
}

void MainCameraManager::EnableDisableCinematiCamera() {
    // Reads the flag before ChangeCamState rewrites it. The lines after that call see the new
    // value, so the handbrake and the event both get the state just entered. Leaving the photo
    // camera leads to the orbit, whatever view came before.
    freerideCameraState = isEnabledCinematicCamera ? FreeRideCameraState::ORBIT : FreeRideCameraState::NONE;
    ChangeCamState();
    if (PlayerCar()) PlayerCar()->GetComponent<BaseCarController>()->Handbrake(isEnabledCinematicCamera);
    OnEnabledCinematicCamera.Raise(isEnabledCinematicCamera);
}

void MainCameraManager::EnableDisabePlayersNicknamesUI() {
    playersNicknamesEnabled = !playersNicknamesEnabled;
    // Showing the names again restores the mask that OnCreate saved.
    cam->cullingMask = playersNicknamesEnabled ? startLayerMask : LayerMask::FromText("all -Player");
}

void MainCameraManager::Move(Vector3 metres) {
    Object().SetPosition(Object().Position() + Object().DirectionToWorld(metres));
}

void MainCameraManager::Rotate(Vector3 degrees) {
    Vector3 angles = Object().WorldEuler() + degrees;
    // DeltaAngle first brings the pitch into the range from -180 to 180. An angle of 350 becomes
    // -10 and passes; clamped as it is, it would jump to 89.
    angles.x = glm::clamp(DeltaAngle(0, angles.x), -steepestPitch, steepestPitch);
    Object().SetWorldEuler(angles);
}

} // namespace rz
