/*
 * Moves its object to the next of the location's points whenever `interval` seconds have passed,
 * starting with a cut as Play is called.
 */
#include "modes/cameras/ClapCamera.h"

#include "modes/scene/LocationParams.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/scene/Time.h"

namespace rz {

RZ_COMPONENT(ClapCamera);

void ClapCamera::Play() {
    transforms.clear();
    if (const Ref<SceneObject> root = LocationParams::ins ? LocationParams::ins->danceCameraPatch : nullptr) {
        root->ForEach([&](SceneObject& point) {
            // ForEach visits the root as well, which only groups the points.
            if (&point != root.Get()) transforms.emplace_back(point);
        });
    }
    ChangePos();
}

void ClapCamera::ChangePos() {
    lastChange = Time::Now();
    if (transforms.empty()) return;
    // Play doesn't reset the counter. With three points, 2 steps to 3 and wraps to 0.
    if (++counter >= std::ssize(transforms)) counter = 0;
    Object().SetPosition(transforms[counter]->Position());
    Object().SetRotation(transforms[counter]->Rotation());
}

void ClapCamera::OnFrame() {
    if (lastChange <= Time::Now() - interval) ChangePos();
}

} // namespace rz
