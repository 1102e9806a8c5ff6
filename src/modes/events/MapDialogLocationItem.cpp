/*
 * Draws one location on the map, lets the player enter it and sells it for gold. Entering goes
 * through the MapDialog that created the card, while buying changes the settings and the wallet
 * directly and then redraws. The data has to be assigned before the first UpdateView.
 */
#include "modes/events/MapDialogLocationItem.h"

#include "app/UIManager.h"
#include "app/dialogs/IDialogManager.h"
#include "app/messages/AreYouSureDialog.h"
#include "app/utilities/Digits.h"
#include "backend/connectivity/InternetConnection.h"
#include "data/settings/ISettingsAssistant.h"
#include "economy/wallet/ICreditsManager.h"
#include "economy/wallet/NotEnoughDialog.h"
#include "modes/events/MapDialog.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace rz {

RZ_COMPONENT(MapDialogLocationItem);

void MapDialogLocationItem::OnCreate() {
    UIManager::ins->AnyChanged.Subscribe(this, &MapDialogLocationItem::UpdateView);
}

void MapDialogLocationItem::UpdateView() {
    // AnyChanged can call this before the map has given the card its location, and then there is
    // nothing to draw.
    if (locationData.locationID.empty()) return;
    lockPanel->SetActive(!IsOpened());
    _unlockButton->SetActive(!IsOpened());
    locationImage->SetTexture(locationData.GetImagePreview());
    levelForOpenText->SetTranslated("<color=#FF4858FF> {0} </color> LEVEL", locationData.levelForOpen);
    locationNameText->SetTranslated(locationData.locationName);
    locationCostText->SetText(Digits::Grouped(locationData.goldCost));
    MoneyMultiplerText->SetText(fmt::format("×{}", locationData.locationMultiplerMoney));
    ExpMultiplerText->SetText(fmt::format("×{}", locationData.locationMultiplerExperience));
    // The card hangs from the middle of the map's lower edge, by the tip of its pin.
    Widget& card = *GetComponent<Widget>();
    // Positions count from the top left, offsets from the middle of the lower edge. On a map of
    // 1000 by 800, the position (0.25, 0.5) becomes (-250, -400).
    card.SetOffset((locationData.mapPosition - Vector2(0.5f, 1)) * card.Parent()->Size());
}

void MapDialogLocationItem::PlayLocation() {
    // This one location is played over the network, so without a connection the press ends here
    // and the map stays open.
    const bool needsNetwork = locationData.locationID == "MultiplayerFreeRide";
    if (needsNetwork && !InternetConnection::CheckInternetStatusWithShowDialog(true)) return;
    mapDialog->PlayLocation(locationData, IsOpened());
}

bool MapDialogLocationItem::CanAffordOrSaySo() const {
    if (Settings().Gold.Get() >= locationData.goldCost) return true;
    Dialogs().OpenWith<NotEnoughDialog>(Currency::Gold);
    return false;
}

void MapDialogLocationItem::UnlockSelectedLocationForGold() {
    if (!CanAffordOrSaySo()) return;
    const auto unlock = [this] {
        // Checked again because the level, the flag or the gold may have changed while the
        // question was open. A location that has opened meanwhile costs nothing.
        if (IsOpened() || !CanAffordOrSaySo()) return;
        // The flag and the price belong to one transaction, so they are changed together.
        Settings().Transact([this] {
            Settings().SetOpenedLocation(locationData.locationID);
            Wallet().TakeCurrency(Currency::Gold, locationData.goldCost);
        });
        UpdateView();
    };
    Dialogs().OpenWith<AreYouSureDialog>("are_you_sure_unlock_location", Owned(this, unlock));
}

} // namespace rz
