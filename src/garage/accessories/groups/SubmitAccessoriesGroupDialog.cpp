/*
 * Publishes the group that AccessoriesManager holds as current, under a name that the player can
 * change first. The field opens with the group's present name; OnChangeValue tracks the text and
 * its length, and Publish checks that length before it sends anything.
 */
#include "garage/accessories/groups/SubmitAccessoriesGroupDialog.h"

#include "app/dialogs/IDialogManager.h"
#include "app/messages/MessageDialog.h"
#include "backend/account/PlayerModel.h"
#include "data/settings/ISettingsAssistant.h"
#include "garage/accessories/AccessoriesManager.h"
#include "garage/accessories/groups/SaveAcsGroupDialog.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "social/designs/SharedAccessoriesGroup.h"

namespace rz {

RZ_COMPONENT(SubmitAccessoriesGroupDialog);

void SubmitAccessoriesGroupDialog::OnOpen(const Params&) {
    const std::string& name = AccessoriesManager::ins->currentAccessoriesGroup.name;
    // Setting the text this way raises no change event, so OnChangeValue is called by hand to fill
    // _name and the counter.
    inputField->SetTextWithoutNotify(name);
    OnChangeValue(name);
}

void SubmitAccessoriesGroupDialog::OnChangeValue(const std::string& value) {
    _name = value;
    _length = CharacterCount(value);
    symbolsCountText->SetTranslated("SYMBOLS: {0}/{1}", _length, limitSymbols);
}

void SubmitAccessoriesGroupDialog::Publish() {
    if (const auto problem = ProblemWithDesignName(_length, limitSymbols)) {
        return Dialogs().OpenWith<MessageDialog>(*problem);
    }
    AccessoriesManager& accessories = *AccessoriesManager::ins;
    // The typed name goes into the published copy, along with the player's own name as its author.
    accessories.PublishAccessoriesGroup(SharedAccessoriesGroup::ForPublishing(_name, Settings().FBPlayerData.Get().name,
                                                                              accessories.currentAccessoriesGroup));
    Close();
}

} // namespace rz
