/*
 * Opens the bet dialog for an online duel, taking its limits from the location and refreshing the
 * opponent's profile panel.
 */
#include "modes/hopping/OnlineHoppingBetDialog.h"

#include "modes/events/LocationData.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "social/profiles/ProfilePanelView.h"

namespace rz {

RZ_COMPONENT(OnlineHoppingBetDialog);

void OnlineHoppingBetDialog::OnOpen(const Params& param) {
    BaseBetDialog::OnOpen(param);
    SetOnlineOponent();
}

BaseBetDialog::Limits OnlineHoppingBetDialog::LimitsAt(const LocationData& location) const {
    // The minimum also fills the third value, where the bot dialog has 5000.
    return {location.HoppingMinBet, location.HoppingMaxBet, location.HoppingMinBet};
}

void OnlineHoppingBetDialog::SetOnlineOponent() {
    opponentProfileView->UpdateSocialInfo();
}

} // namespace rz
