/*
 * Moves the garage camera in two ways. Turn steers the orbit by tweening its targets and gives the
 * input back at the end. ShowFrom copies a fixed viewpoint's pose and switches the orbit off, and
 * Slide can then shift that pose. Both start with DisableCameraOrbit, which stops a turn still
 * under way, and EnableCameraOrbit ends a fixed view.
 */
#include "garage/camera/GarageCameraAnimations.h"

#include "garage/camera/CarFraming.h"
#include "garage/decals/NewDecalsManager.h"
#include "platform/render/Camera.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/tween/Tween.h"
#include "platform/vehicle/OrbitCamera.h"

namespace rz {
namespace {

constexpr const char* turnId = "CamRotate";
constexpr float turnSeconds = 1;
constexpr float usualNearClip = 1;
constexpr float topNearClip = 2.35f;
// The car on its side stands this much higher than on its wheels, up to its middle.
constexpr float undersideRise = 0.6f;
// Of the orbit, from the left, where the underside faces.
constexpr float undersideYaw = 90;
constexpr float undersidePitch = 4;
constexpr float rimEditorYaw = 275;

// Yaw, pitch and distance.
std::optional<Vector3> ViewOf(TuningDetailStates state) {
    using enum TuningDetailStates;
    switch (state) {
        case RIMS:
        case TIRES:
        case CURB_FEELERS: return Vector3(142, 9, 5);
        case COOLERS:
        case VISORS: return Vector3(209, 22, 5.5f);
        case CONTINENTAL_KITS: return Vector3(11, 21, 5.6f);
        case RIMS_EDIT: return Vector3(270, 22, 5.5f);
        default: return {};
    }
}

} // namespace

RZ_COMPONENT(GarageCameraAnimations);

void GarageCameraAnimations::OnCreate() {
    if (!ClaimSingleton(ins)) return;
    camOrbit = GetComponent<OrbitCamera>();
    mainCam = GetComponent<Camera>();
    SetupDfaultClampDistance();
}

void GarageCameraAnimations::EnableCameraOrbit() {
    camOrbit->SetEnabled(true);
    camOrbit->inputSmoothing = 1;
    camOrbit->IsEnabledAllInput = true;
    camOrbit->isDisabledUpdateRotation = false;
}

void GarageCameraAnimations::DisableCameraOrbit(bool disableUpdate) {
    // Otherwise a turn under way would go on writing the orbit's targets, and its end would give
    // the input back.
    KillTweens(turnId);
    camOrbit->inputSmoothing = 0;
    camOrbit->IsEnabledAllInput = false;
    camOrbit->isDisabledUpdateRotation = disableUpdate;
}

void GarageCameraAnimations::LockCameraOrbit(bool locked) {
    if (locked) {
        DisableCameraOrbit(false);
    } else {
        EnableCameraOrbit();
    }
}

void GarageCameraAnimations::CameraToNormalPos() {
    EnableCameraOrbit();
    // EnableCameraOrbit alone would leave the top view's near plane of 2.35; this brings back 1.
    SetDefaults();
}

void GarageCameraAnimations::PlayDetailsTuningAnimation(TuningDetailStates state) {
    if (const std::optional<Vector3> view = ViewOf(state)) Turn(*view);
}

void GarageCameraAnimations::TurnToUnderside() {
    Turn({undersideYaw, undersidePitch, camOrbit->distanceTarget});
}

void GarageCameraAnimations::Turn(Vector3 view) {
    // Must come before the tweens start, since it kills those with their id. With false, the
    // orbit's rotation goes on updating and can follow the targets.
    DisableCameraOrbit(false);
    const Vector3 from(camOrbit->yawTarget, camOrbit->pitchTarget, camOrbit->distanceTarget);
    const auto aim = [this](Vector3 now) {
        camOrbit->yawTarget = now.x;
        camOrbit->pitchTarget = now.y;
        camOrbit->distanceTarget = now.z;
    };
    // The framing fits the car at restDistance, so that moves along with the orbit: for RIMS it
    // goes to 5, and the car just fits at the end instead of looking zoomed in.
    if (const Ref<CarFraming> framing = GetComponent<CarFraming>()) {
        const auto rest = [framing](float distance) { framing->restDistance = distance; };
        TweenValue(framing, framing->restDistance, view.z, turnSeconds, rest).Id(turnId);
    }
    TweenValue(this, from, view, turnSeconds, aim).Id(turnId).OnComplete([this] {
        camOrbit->SetZeroRotation();
        EnableCameraOrbit();
    });
}

void GarageCameraAnimations::SetupCameraPosToRimsEdit() {
    // Stops any turn and resets the near plane. EnableCameraOrbit then switches the orbit on
    // again, so that it goes on from the new yaw.
    DecalsRightAnimation();
    camOrbit->yawTarget = rimEditorYaw;
    EnableCameraOrbit();
}

void GarageCameraAnimations::SetupDecalsClampDistance() {
    camOrbit->distanceRange = decalCameraClampDistance;
}

void GarageCameraAnimations::SetupDfaultClampDistance() {
    camOrbit->distanceRange = defaultCameraClampDistance;
}

void GarageCameraAnimations::SetSide(DecalSide side) {
    // Kept even for a side that has no view below.
    if (NewDecalsManager::ins) NewDecalsManager::ins->lastSide = side;
    switch (side) {
        case DecalSide::LEFT: return DecalsLeftAnimation();
        case DecalSide::RIGHT: return DecalsRightAnimation();
        case DecalSide::TOP: return DecalsTopAnmation();
        case DecalSide::FRONT: return DecalsFrontAnmation();
        case DecalSide::BACK: return DecalsBackAnmation();
        default: return;
    }
}

void GarageCameraAnimations::DecalsTopAnmation() {
    ShowFrom(*transformTopCameraTarget, true);
    // Has to follow ShowFrom, which resets the near plane to 1.
    SetClipPlaneNear(topNearClip);
}

void GarageCameraAnimations::UndersideAnimation() {
    DecalsLeftAnimation();
    // ShowFrom has just set the position afresh, so repeated calls do not add up the rise.
    Object().SetPosition(Object().Position() + Axis::Up * undersideRise);
}

void GarageCameraAnimations::ShowFrom(const SceneObject& viewpoint, bool disableUpdate) {
    DisableCameraOrbit(disableUpdate);
    SetDefaults();
    Object().SetPosition(viewpoint.Position());
    Object().SetRotation(viewpoint.Rotation());
    camOrbit->SetEnabled(false);
}

void GarageCameraAnimations::Slide(float fromZ, float toZ, float t) {
    const Vector3 position = Object().LocalPosition();
    // Only the local z changes, with t held between 0 and 1: ChangeHorizontalPosition(0.25) gives
    // 2 + (-2 - 2) * 0.25 = 1, and a t of 1.5 gives -2.
    Object().SetLocalPosition({position.x, position.y, Lerp(fromZ, toZ, Clamp01(t))});
}

void GarageCameraAnimations::SetClipPlaneNear(float value) {
    if (mainCam) mainCam->nearClip = value;
}

void GarageCameraAnimations::SetDefaults() {
    SetClipPlaneNear(usualNearClip);
}

} // namespace rz
