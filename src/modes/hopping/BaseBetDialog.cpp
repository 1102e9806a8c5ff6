/*
 * Lets the player set a stake within the limits of the selected location, takes it and leaves for
 * that location's scene. The derived dialogs supply the limits and say whether the rival is
 * online. ShowLocation fits the slider to a location, and OnFrame calls it again whenever the
 * selection changes.
 */
#include "modes/hopping/BaseBetDialog.h"

#include <cmath>

#include "app/navigation/INavigationManager.h"
#include "app/utilities/Digits.h"
#include "data/settings/ISettingsAssistant.h"
#include "economy/wallet/ICreditsManager.h"
#include "modes/events/GameEventsManager.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "social/profiles/ProfilePanelView.h"

namespace rz {

void BaseBetDialog::OnOpen(const Params&) {
    ShowLocation();
    UpdateView();
}

void BaseBetDialog::UpdateView() {
    userProfileView->UpdateSocialInfo();
    _money->SetText(Digits::Grouped(Wallet().Money()));
}

void BaseBetDialog::OnFrame() {
    // Comparing ids keeps the slider where the player put it while the location stays the same.
    if (!IsClosed() && _shownLocation != GameEventsManager::ins->selectedLocation.locationID) ShowLocation();
}

void BaseBetDialog::ShowLocation() {
    const LocationData& location = GameEventsManager::ins->selectedLocation;
    const Limits limits = LimitsAt(location);
    _shownLocation = location.locationID;
    _locationName->SetTranslated(location.locationName);
    minText->SetText(std::to_string(limits.min));
    maxText->SetText(std::to_string(limits.max));
    betSlider->SetRange(static_cast<float>(limits.min), static_cast<float>(limits.max));
    betSlider->SetValueWithoutNotify(static_cast<float>(limits.first));
    // The slider was set without notifying, so the bet and its label are brought up to date by
    // hand.
    OnChangeBet(betSlider->Value());
}

void BaseBetDialog::OnChangeBet(float val) {
    GameEventsManager::ins->CurrentBet = static_cast<int>(std::lrint(val));
    currentBet->SetText(std::to_string(GameEventsManager::ins->CurrentBet));
}

void BaseBetDialog::TryMakeBet() {
    const auto stake = static_cast<int>(betSlider->Value());
    // A second press after closing takes nothing, and a stake beyond the player's money leaves the
    // dialog open.
    if (IsClosed() || !Wallet().CanAfford(Currency::Money, stake)) return;
    Settings().Transact([&] {
        Settings().Respect.Set(Settings().Respect.Get() - 1);
        Wallet().TakeCurrency(Currency::Money, stake);
    });
    GameEventsManager& events = *GameEventsManager::ins;
    // The duel's state is complete before the navigation begins, as the scene is entered with it.
    events.CurrentBet = stake;
    events.currentGameType = GameTypes::HOPPING;
    events.isOnline = IsOnline();
    Navigation().To(events.selectedLocation.locationID).GoBundledScene();
    Close();
}

} // namespace rz
