/*
 * Shows one reason and switches between choosing and editing it. For the player's own reason the
 * setting is what counts: Init reads it, SaveMyReason writes it, and SelectReason reads it afresh.
 */
#include "online/room/KickReasonItemView.h"

#include "data/settings/ISettingsAssistant.h"
#include "online/room/KickReasonDialog.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"

namespace rz {

RZ_COMPONENT(KickReasonItemView);

void KickReasonItemView::Init(const std::string& newReason, bool mine) {
    isMyReason = mine;
    reason = mine ? Settings().myKickReason.Get() : newReason;
    resonText->Show(reason, !mine, {});
    // Editing starts from the stored text instead of an empty field.
    if (mine) inputMyReason->SetText(reason);
    inputMyReason->submitted.Subscribe(this, [this](const std::string&) { SaveMyReason(); });
    editButton->SetActive(mine);
    ShowEditor(false);
}

void KickReasonItemView::ShowEditor(bool editing) {
    // Exactly one of the two is active, so a reason cannot be chosen while its editor is open.
    editPanel->SetActive(editing);
    _choice->SetActive(!editing);
}

void KickReasonItemView::EditMyReason() {
    ShowEditor(true);
    inputMyReason->Focus();
}

void KickReasonItemView::SaveMyReason() {
    ShowEditor(false);
    reason = inputMyReason->Text();
    Settings().myKickReason.Set(reason);
    resonText->SetText(reason);
}

void KickReasonItemView::SelectReason() {
    dialog->SelectReason(isMyReason ? Settings().myKickReason.Get() : reason);
}

} // namespace rz
