/*
 * Takes a name for the rim in RimsManager's `currentRimData` and publishes it if the name passes
 * the check; name and length are stored together on each change, so publishing uses what was last
 * typed.
 */
#include "garage/rims/dialogs/SubmitRimsDialog.h"

#include "app/dialogs/IDialogManager.h"
#include "app/messages/MessageDialog.h"
#include "backend/account/PlayerModel.h"
#include "data/settings/ISettingsAssistant.h"
#include "garage/accessories/groups/SaveAcsGroupDialog.h"
#include "garage/rims/RimsManager.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Label.h"
#include "social/designs/SharedRim.h"

namespace rz {

RZ_COMPONENT(SubmitRimsDialog);

void SubmitRimsDialog::OnOpen(const Params&) {
    // Starts from an empty name, so nothing carries over from an earlier opening.
    OnChangeValue("");
}

void SubmitRimsDialog::OnChangeValue(const std::string& value) {
    _name = value;
    _length = CharacterCount(value);
    symbolsCountText->SetTranslated("SYMBOLS: {0}/{1}", _length, limitSymbols);
}

void SubmitRimsDialog::PublishRims() {
    // A rejected name leaves the dialog open, so it can be corrected.
    if (const auto problem = ProblemWithDesignName(_length, limitSymbols)) {
        return Dialogs().OpenWith<MessageDialog>(*problem);
    }
    RimsManager& rims = *RimsManager::ins;
    rims.PublishRim(SharedRim::ForPublishing(_name, Settings().FBPlayerData.Get().name, rims.currentRimData));
    Close();
}

} // namespace rz
