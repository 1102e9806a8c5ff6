/*
 * Shows the offers a player received and sent, and moves the selected one on through
 * CarTradingManager. Opening starts LoadDeals, whose callback builds the rows from the manager's
 * lists; a tapped row hands itself to SelectRow, which sets selectedItem before UpdateButtons and
 * ShowCar read it. A step copies the offer, hides its buttons and calls the manager. Selling,
 * deleting and cancelling end in Finished, which rebuilds both lists, while collecting a car
 * closes the window. _showedCar remembers that a selection has replaced the car in the showroom,
 * which OnDialogClose then has to undo.
 */
#include "social/trading/CarTradingOffersDialog.h"

#include <algorithm>

#include "app/utilities/Digits.h"
#include "app/utilities/TransformEx.h"
#include "backend/account/SocialManager.h"
#include "backend/connectivity/InternetConnection.h"
#include "car/CarManager.h"
#include "data/settings/ISettingsAssistant.h"
#include "platform/scene/Clone.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "social/profiles/UserProfileDialog.h"
#include "social/trading/CarTradingManager.h"

namespace rz {
RZ_COMPONENT(OfferItemView);
RZ_COMPONENT(CarTradingOffersDialog);

void OfferItemView::Init(const CarBuyOffer& shown, bool inbox, bool completed, CarTradingOffersDialog& owner) {
    offer = shown;
    IsInbox = inbox;
    isCompleted = completed;
    dialog = owner;
    // Without a picture for this car the image keeps what the row template gave it.
    if (auto picture = CarManager::GetDefaultCarSprite(offer.CarData.carID)) carImage->SetTexture(std::move(picture));
    priceText->SetText(Digits::Grouped(offer.OfferPrice));
    carIdText->SetText(CarManager::ins->ModelName(offer.CarData.carID));
    // The name stays blank until the profile arrives, so the template's own text never stands in
    // for a player.
    nicknameText->SetText("");
    ShowSelected(false);
    SocialManager::ins->GetSocialProfile(offer.PlayerID, Owned(this, [this](const SocialProfile& found) {
                                             profile = found;
                                             avatarImage->SetTexture(found.GetSpriteAvatar());
                                             nicknameText->SetText(found.Nick);
                                         }));
}

void OfferItemView::Select() {
    dialog->SelectRow(*this);
}

void OfferItemView::ShowSelected(bool selected) {
    checkbox->SetActive(selected);
}

void CarTradingOffersDialog::OnOpen(const Params&) {
    MyInbox = true;
    UserProfileDialog::Covered(true);
    UpdateButtons(OfferType::NONE);
    UpdateTabs();
    // Both notices stay hidden until the lists are filled; an empty list before the answer does
    // not yet mean that there are no offers.
    noInbox->SetActive(false);
    noSent->SetActive(false);
    CarTradingManager::ins->LoadDeals(Owned(this, [this](bool) {
        loading->SetActive(false);
        FillInbox();
        FillSent();
    }));
}

// Puts back the showroom only if a selection changed it; otherwise the car standing there is left
// alone.
void CarTradingOffersDialog::OnDialogClose() {
    UserProfileDialog::Covered(false);
    if (!_showedCar) return;
    // The player's own car comes back, or none if the last one was sold.
    if (CarManager::ins->GetGarageCarsCount() > 0) {
        CarManager::ins->ShowGarageAgain();
    } else {
        CarManager::ins->DestroyCars();
    }
}

void CarTradingOffersDialog::AddRow(const CarBuyOffer& offer, bool inbox, bool completed) {
    OfferItemView& row = Clone(rowTemplate, inbox ? inboxContent : sentContent);
    row.Init(offer, inbox, completed, *this);
    (inbox ? inboxItemViews : sentItemViews).push_back(row);
}

// Received offers come first and completed purchases after them in the same list, so two received
// and one completed give three rows, and the notice shows only if both sources are empty. The
// references go before the objects they point to.
void CarTradingOffersDialog::FillInbox() {
    const CarTradingManager& trading = *CarTradingManager::ins;
    inboxItemViews.clear();
    TransformEx::Clear(inboxContent);
    for (const CarBuyOffer& offer : trading.inboxOffers) AddRow(offer, true, false);
    for (const CarBuyOffer& offer : trading.completedOffers) AddRow(offer, true, true);
    noInbox->SetActive(inboxItemViews.empty());
}

void CarTradingOffersDialog::FillSent() {
    sentItemViews.clear();
    TransformEx::Clear(sentContent);
    for (const CarBuyOffer& offer : CarTradingManager::ins->sentOffers) AddRow(offer, false, false);
    noSent->SetActive(sentItemViews.empty());
}

// The selected row stays selected across a change of tab; passing NONE is what hides the info
// panel and the step buttons until a row is tapped again.
void CarTradingOffersDialog::SelectInbox() {
    MyInbox = true;
    UpdateButtons(OfferType::NONE);
    UpdateTabs();
}

void CarTradingOffersDialog::SelectSent() {
    MyInbox = false;
    UpdateButtons(OfferType::NONE);
    UpdateTabs();
}

void CarTradingOffersDialog::UpdateTabs() {
    // Set without notifying, since the toggle only mirrors MyInbox here and must not report a tap
    // of its own.
    inboxTab->SetOnWithoutNotify(MyInbox);
    inboxPanel->SetActive(MyInbox);
    sentTab->SetOnWithoutNotify(!MyInbox);
    sentPanel->SetActive(!MyInbox);
}

void CarTradingOffersDialog::SelectRow(OfferItemView& row) {
    // Completed is tested first because FillInbox marks those rows as inbox too: a row with both
    // flags set must become COMPLETED, not RECEVIED.
    const OfferType kind = row.isCompleted ? OfferType::COMPLETED : row.IsInbox ? OfferType::RECEVIED : OfferType::SENT;
    for (const Ref<OfferItemView>& other : row.IsInbox ? inboxItemViews : sentItemViews) {
        if (other) other->ShowSelected(false);
    }
    row.ShowSelected(true);
    // Must come before UpdateButtons and ShowCar, which read the selection and not the row passed
    // in.
    selectedItem = row;
    UpdateButtons(kind);
    ShowCar();
    selectedPriceText->SetText(Digits::Pattern(row.offer.OfferPrice));
}

void CarTradingOffersDialog::ShowCar() {
    // An offer without a car id leaves the showroom and _showedCar as they are.
    if (!Selected() || selectedItem->offer.CarData.carID.empty()) return;
    CarManager::ins->DestroyCars();
    CarManager::ins->SpawnCar({}, selectedItem->offer.CarData.carID, selectedItem->offer.CarData, false);
    CarManager::ins->currentCarData = {};
    _showedCar = true;
}

// Allows the steps that fit the kind: sell or delete for a received offer, gold back for a sent
// one, the car for a completed one. While the manager is busy with the offer none of them shows,
// even if the player leaves the row and selects it again.
void CarTradingOffersDialog::UpdateButtons(OfferType kind) {
    _kind = kind;
    const bool selected = Selected();
    const bool busy = selected && CarTradingManager::ins->IsBusy(selectedItem->offer.ID);
    infoPanel->SetActive(selected && kind != OfferType::NONE);
    sellButton->SetActive(selected && !busy && kind == OfferType::RECEVIED);
    deleteButton->SetActive(selected && !busy && kind == OfferType::RECEVIED);
    goldBackButton->SetActive(selected && !busy && kind == OfferType::SENT);
    getCarButton->SetActive(selected && !busy && kind == OfferType::COMPLETED);
    costPanel->SetActive(selected && kind != OfferType::COMPLETED);
    bool missing = false;
    // A received offer can be sold only while its car is still in the garage. With garage ids A
    // and B and an offer for C, nothing matches: the sell button goes and the notice appears, but
    // the offer can still be deleted. An empty garage counts as missing too.
    if (selected && kind == OfferType::RECEVIED) {
        const std::vector<SimpleCarData> garage = Settings().SimpleGarageCarsList.Get();
        missing = std::ranges::none_of(
            garage, [&](const SimpleCarData& car) { return car.GarageID == selectedItem->offer.CarData.GarageID; });
        if (missing) sellButton->SetActive(false);
    }
    missingCarNotice->SetActive(missing);
}

void CarTradingOffersDialog::Finished(const std::string&) {
    // Dropped first, because filling the lists clears away the row it points to.
    selectedItem = nullptr;
    FillInbox();
    FillSent();
    UpdateButtons(OfferType::NONE);
}

void CarTradingOffersDialog::SellThisCar() {
    if (!Selected() || !InternetConnection::CheckInternetStatusWithShowDialog(true)) return;
    // A copy, because the callbacks run later, when the row may have been rebuilt or another one
    // selected.
    const CarBuyOffer offer = selectedItem->offer;
    CarTradingManager::ins->CheckLastSellCar(Owned(this, [this, offer] {
        // Hidden only once the wait between sales is over, so a refusal leaves both buttons in
        // place.
        sellButton->SetActive(false);
        deleteButton->SetActive(false);
        CarTradingManager::ins->SellCar(offer, Owned(this, [this, id = offer.ID] { Finished(id); }));
    }));
}

void CarTradingOffersDialog::DeleteSelectedRequest() {
    if (!Selected() || !InternetConnection::CheckInternetStatusWithShowDialog(true)) return;
    deleteButton->SetActive(false);
    sellButton->SetActive(false);
    const CarBuyOffer offer = selectedItem->offer;
    CarTradingManager::ins->DeleteOffer(offer, Owned(this, [this, id = offer.ID] { Finished(id); }));
}

void CarTradingOffersDialog::CancelOffer() {
    if (!Selected() || !InternetConnection::CheckInternetStatusWithShowDialog(true)) return;
    goldBackButton->SetActive(false);
    const CarBuyOffer offer = selectedItem->offer;
    CarTradingManager::ins->CancelOffer(offer, Owned(this, [this, id = offer.ID] { Finished(id); }));
}

void CarTradingOffersDialog::GetCar() {
    if (!Selected() || !InternetConnection::CheckInternetStatusWithShowDialog(true)) return;
    getCarButton->SetActive(false);
    const CarBuyOffer offer = selectedItem->offer;
    CarTradingManager::ins->GetBoughtCar(offer, Owned(this, [this] {
                                             // Cleared before Close, because OnDialogClose reads
                                             // it: the showroom is then left as it is instead of
                                             // being reset to the garage car.
                                             _showedCar = false;
                                             Close();
                                         }));
}

} // namespace rz
