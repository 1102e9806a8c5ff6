/*
 * Builds a row for each stock reason and a last one for the player's own, then passes the chosen
 * text and the remembered actor number to the room's manager.
 */
#include "online/room/KickReasonDialog.h"

#include "online/room/GameManagerNetwork.h"
#include "online/room/KickReasonItemView.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/templates/Template.h"

namespace rz {

RZ_COMPONENT(KickReasonDialog);

void KickReasonDialog::OnOpen(const Params& param) {
    playerForKick = param.Get<int>(0).value_or(0);
    for (const std::string& reason : DefaultResons) AddRow(reason, false);
    AddRow("My reason", true);
}

void KickReasonDialog::AddRow(const std::string& reason, bool isMyReason) {
    const auto row = Instantiate("Prefabs/Views/KickReasonItemView", content).GetComponent<KickReasonItemView>();
    row->Init(reason, isMyReason);
    row->dialog = this;
}

void KickReasonDialog::SelectReason(const std::string& reason) {
    // The manager goes when the room has been left, which can happen under an open dialog; then it
    // merely closes.
    if (GameManagerNetwork::ins) GameManagerNetwork::ins->SendKickPlayer(playerForKick, reason);
    Close();
}

} // namespace rz
