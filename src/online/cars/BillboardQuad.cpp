/*
 * Turns the object by the camera's rotation alone, so its place on the screen makes no difference.
 */
#include "online/cars/BillboardQuad.h"

#include "platform/render/Camera.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(BillboardQuad);

Vector3 BillboardQuad::GetAxis(Axis refAxis) {
    switch (refAxis) {
        case Axis::down: return -rz::Axis::Up;
        case Axis::left: return -rz::Axis::Right;
        case Axis::right: return rz::Axis::Right;
        case Axis::forward: return rz::Axis::Forward;
        case Axis::back: return -rz::Axis::Forward;
        default: return rz::Axis::Up;
    }
}

void BillboardQuad::OnCreate() {
    if (!referenceCamera) referenceCamera = Camera::Main();
}

void BillboardQuad::OnFrame() {
    // Camera::Main() is asked only at creation; if it gave none, the object keeps its rotation
    // until a camera is assigned.
    if (!referenceCamera) return;
    const Quaternion view = referenceCamera->Object().Rotation();
    // GetAxis gives directions in the camera's space, and `view` turns them into world ones.
    Object().SetRotation(LookRotation(view * GetAxis(reverseFace ? Axis::forward : Axis::back), view * GetAxis(axis)));
}

} // namespace rz
