/*
 * Shows one of two scene objects and hides the other; with no showroom set, EnableShowRoom closes
 * the profile's dialog instead.
 */
#include "garage/scene/GarageLinks.h"

#include "app/dialogs/IDialogManager.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(GarageLinks);

void GarageLinks::EnableShowRoom(bool active) {
    if (!showRoom) return Dialogs().Close("SocialProfileDialog");
    EnableGarage(!active);
}

void GarageLinks::EnableGarage(bool active) {
    garageGo->SetActive(active);
    if (showRoom) showRoom->SetActive(!active);
}

} // namespace rz
