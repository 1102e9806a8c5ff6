/*
 * Tells the player that the game is too old and leads to the store page.
 */
#include "app/menu/OldVersionDialog.h"

#include "app/GameManager.h"
#include "app/Links.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Label.h"

namespace rz {

RZ_COMPONENT(OldVersionDialog);

void OldVersionDialog::OnOpen(const Params& param) {
    // {0} is the running version and {1} is parameter 0, so a translation may put them in either
    // order but has to keep both.
    descriptionText->SetTranslated(
        "This version of the game, <color=#FF4858FF>{0}</color>, is too old. Update it to version "
        "<color=#93AD19FF>{1}</color> to play on.",
        GameManager::BundleVersion, param.GetText(0));
}

// The window stays open after the link.
void OldVersionDialog::GetUpdate() {
    Links::Open(Links::Store);
}

} // namespace rz
