#include "app/menu/OldVersionDialog.h"

#include "app/GameManager.h"
#include "app/Links.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Label.h"

namespace rz {

RZ_COMPONENT(OldVersionDialog);

void OldVersionDialog::OnOpen(const Params& param) {
    descriptionText->SetTranslated(
        "Current version <color=#FF4858FF>{0} </color> of the game is too old Please download new version "
        "<color=#93AD19FF> {1} </color>on Google Play!",
        GameManager::BundleVersion, param.GetText(0));
}

void OldVersionDialog::GetUpdate() {
    Links::Open(Links::Store);
}

} // namespace rz
