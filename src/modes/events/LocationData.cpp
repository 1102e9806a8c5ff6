/*
 * Finds a location's picture from its id, and opens the location by a saved flag or by the
 * player's level.
 */
#include "modes/events/LocationData.h"

#include "app/GameManager.h"
#include "data/settings/ISettingsAssistant.h"
#include "platform/assets/Resources.h"
#include "platform/core/Text.h"
#include "platform/gl/Texture.h"

namespace rz {

std::shared_ptr<Texture> LocationData::GetImagePreview() const {
    const std::string address = "LocationImages/" + locationID + ".png";
    // The id becomes part of a path, so it must be a plain name before anything is looked up.
    return Text::IsPlainName(locationID) && Resources::Exists(address) ? Texture::Load(address) : nullptr;
}

bool LocationData::IsOpened() const {
    return Settings().IsOpenedLocation(locationID) || GameManager::ins->GetCurrentLevel() >= levelForOpen;
}

} // namespace rz
