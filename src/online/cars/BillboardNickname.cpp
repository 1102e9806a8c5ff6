/*
 * Fills in the name tag and, after each frame's movement, turns it to the camera and scales its
 * first child by depth.
 */
#include "online/cars/BillboardNickname.h"

#include "backend/account/SocialManager.h"
#include "modes/cameras/MainCameraManager.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace rz {

RZ_COMPONENT(BillboardNickname);

void BillboardNickname::SetupName(const std::string& newName, const std::string& club, const std::string& avatar,
                                  const std::string&) {
    userName->SetText(newName);
    clubPanel->SetActive(!club.empty());
    clubName->SetText(club);
    avatarImg->SetTexture(SocialManager::GetAvatarByID(avatar));
}

void BillboardNickname::OnLateFrame() {
    if (!MainCameraManager::ins) return;
    const SceneObject& camera = MainCameraManager::ins->Object();
    // Square to the view: aimed at the camera's position, a tag near the screen's edge would lean.
    Object().SetRotation(LookRotation(-camera.Forward(), camera.Up()));
    // Depth along the view, not the straight distance, sets the size in perspective: at twice the
    // depth the tag needs twice the scale.
    const float depth = glm::dot(Object().Position() - camera.Position(), camera.Forward());
    // Starts from initialScale each time, as scaling the current scale would compound from frame
    // to frame.
    Object().Child(0).SetLocalScale(objectScale * depth * initialScale);
}

} // namespace rz
