/*
 * Lists the cars of another player's garage as tiles and shows the selected one in the showroom.
 * LoadCars fetches the short entries, builds a tile for each and selects the first; SelectCar then
 * fetches the full record of that car and spawns it through CarManager. The manager is shared with
 * the player's own garage, so a flag remembers that a foreign car was spawned and OnDestroy undoes
 * it.
 */
#include "social/profiles/CarsLoaderView.h"

#include "app/UIManager.h"
#include "app/utilities/TransformEx.h"
#include "backend/client/PhpRequest.h"
#include "car/CarManager.h"
#include "car/CarSettings.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/scene/Clone.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "social/profiles/SocialProfile.h"

namespace rz {
namespace {

constexpr int newerGame = 409;

} // namespace

RZ_COMPONENT(CarViewPanel);
RZ_COMPONENT(CarsLoaderView);

void CarViewPanel::Init(const SimpleCarData& entry, CarsLoaderView& viewer) {
    view = viewer;
    carSimpleData = entry;
    carName->SetText(CarManager::ins->ModelName(entry.id));
    // Without a default picture the tile keeps the texture it was cloned with.
    if (auto picture = CarManager::GetDefaultCarSprite(entry.id)) carImage->SetTexture(std::move(picture));
}

void CarViewPanel::Select() {
    view->SelectCar(*this);
}

void CarViewPanel::ShowSelected(bool selected) {
    selectionFrame->SetActive(selected);
}

void CarsLoaderView::OnCreate() {
    buyOfferButton->SetActive(false);
}

// If no car was spawned here there is nothing to undo. A player with an empty garage has no car to
// bring back, so the viewed one is just destroyed.
void CarsLoaderView::OnDestroy() {
    // The player's own car comes back.
    if (!_showedCar || !CarManager::ins) return;
    if (CarManager::ins->GetGarageCarsCount() > 0) {
        CarManager::ins->ShowGarageAgain();
    } else {
        CarManager::ins->DestroyCars();
    }
}

void CarsLoaderView::LoadCars(const std::string& playerID) {
    // The stripped form is kept because SelectCar sends it again with each request for a car.
    selectedPlayerID = Text::Replace(playerID, "Player", "");
    hiddenCarsText->SetText("");
    Log::Info("{}", selectedPlayerID);
    PhpRequest<UserAndCarList>("SocialProfileGetCars")
        .Repeatable()
        .WithTokenAndNickname()
        .WithEscapedBody({{"PlayerID", selectedPlayerID}})
        .WhenSuccess([this](const std::optional<UserAndCarList>& garage) {
            if (!garage) return;
            Log::Info("{}", ToJson(*garage).Write());
            hiddenCarsText->SetTranslated("Hidden Cars: {0}/{1}", garage->HiddenCount, garage->CarsCount);
            // The old selection and tile references go together with the old tiles, so neither
            // IsEmpty nor SelectCar works on the previous garage.
            selectedCardata.reset();
            panels.clear();
            TransformEx::Clear(content);
            for (const SimpleCarData& entry : garage->Cars) {
                CarViewPanel& tile = Clone(tileTemplate, content);
                tile.Object().SetLocalScale(Vector3(1));
                tile.Init(entry, *this);
                panels.push_back(tile);
            }
            if (!panels.empty()) SelectCar(*panels.front());
            // Raised after the panels are filled, since a subscriber may call IsEmpty. By then the
            // first car has only been requested, not shown.
            Loaded.Raise();
        })
        .WhenError([this](int status) { ShowError(status); })
        .Execute(this);
}

void CarsLoaderView::SelectCar(CarViewPanel& tile) {
    for (const Ref<CarViewPanel>& panel : panels) panel->ShowSelected(false);
    tile.ShowSelected(true);
    // Until the new record arrives there is no selected car and no offer button, so an offer
    // cannot be made for the car selected before.
    buyOfferButton->SetActive(false);
    selectedCardata.reset();
    if (!tile.carSimpleData) return;
    // Tapping tile A and then B gives numbers 1 and 2; A's late reply carries 1 and is ignored.
    // The tile is also held as a Ref and tested, because a reload may have removed it in the
    // meantime.
    const int selection = ++_selection;
    PhpRequest<CarData>("SocialProfileGetCarByID")
        .Repeatable()
        .WithTokenAndNickname()
        .WithEscapedBody({{"PlayerID", selectedPlayerID}, {"GarageID", tile.carSimpleData->GarageID}})
        .WhenSuccess([this, selection, tile = Ref<CarViewPanel>(tile)](const std::optional<CarData>& record) {
            if (selection != _selection || !tile) return;
            selectedCardata.reset();
            if (!record || record->carID.empty()) return;
            tile->carData = *record;
            // An offer needs all three: a tuning record, a minimum price above zero and car
            // trading switched on.
            buyOfferButton->SetActive(record->tuning && record->tuning->minPrice > 0 &&
                                      CarManager::ins->isActiveCarTrade);
            // The car that stands there is removed before the new one is spawned, so that one car
            // is shown at a time.
            CarManager::ins->DestroyCars();
            CarManager::ins->SpawnCar({}, record->carID, record, false);
            CarManager::ins->currentCarData = {};
            _showedCar = true;
            selectedCardata = record;
        })
        .WhenError([this, selection](int status) {
            if (selection == _selection) ShowError(status);
        })
        .Execute(this);
}

void CarsLoaderView::ShowError(int status) {
    if (status == newerGame)
        UIManager::ins->ShowErrorMessage("To watch this user's cars you need the latest version of the game");
}

} // namespace rz
