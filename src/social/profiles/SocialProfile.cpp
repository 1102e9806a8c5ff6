/*
 * Resolves the profile's avatar ID to a texture through SocialManager.
 */
#include "social/profiles/SocialProfile.h"

#include "backend/account/SocialManager.h"

namespace rz {

std::shared_ptr<Texture> SocialProfile::GetSpriteAvatar() const {
    return SocialManager::GetAvatarByID(Avatar);
}

} // namespace rz
