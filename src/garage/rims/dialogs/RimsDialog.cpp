/*
 * Shows tiles for either the saved rims or a page of shared ones, and puts the tapped rim on the
 * car. The tab, sort, search and page methods set the query state and go through Request, whose
 * answer arrives later and is drawn by LoadComunityRims. Rim tiles carry an index into the list
 * they were drawn from, and both selections end in PutOn, which fills RimsManager's
 * `currentRimData`. Creating, editing and cloning close this window and open RimsEditDialog with a
 * status.
 */
#include "garage/rims/dialogs/RimsDialog.h"

#include "app/dialogs/IDialogManager.h"
#include "app/messages/MessageDialog.h"
#include "app/utilities/TransformEx.h"
#include "backend/account/SocialManager.h"
#include "car/CarManager.h"
#include "car/CarSettings.h"
#include "data/settings/ISettingsAssistant.h"
#include "economy/checkout/ZanShopManager.h"
#include "garage/accessories/AccessoriesManager.h"
#include "garage/camera/GarageCameraAnimations.h"
#include "garage/rims/RimsManager.h"
#include "garage/rims/dialogs/RimTile.h"
#include "garage/rims/dialogs/RimsEditDialog.h"
#include "garage/rims/dialogs/SubmitRimsDialog.h"
#include "platform/core/Log.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/templates/Template.h"
#include "platform/translation/Translation.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextField.h"
#include "platform/ui/text/RichText.h"
#include "social/designs/SharedRim.h"

namespace rz {
namespace {

RimsManager& Rims() {
    return *RimsManager::ins;
}

bool OwnCar() {
    const std::string& creator = OwnedBuild().creator;
    return SocialManager::IsLoggedIn() && (creator.empty() || creator == SocialManager::PlayerID());
}

} // namespace

RZ_COMPONENT(RimsDialog);

void RimsDialog::OnOpen(const Params&) {
    // Only the player's own builds are theirs to copy and to publish.
    cloneRims->SetActive(OwnCar());
    publishRims->SetActive(OwnCar());
    copyrightInfoPanel->SetActive(SocialManager::IsLoggedIn() && !OwnCar());
    isComunityRims = false;
    UpdateSelectors();
    LoadCreatedRims();
    Rims().ShowCar();
    GarageCameraAnimations::ins->PlayDetailsTuningAnimation(TuningDetailStates::RIMS);
    const TuningRange& sizes = TuningRangeOf("rimsSize");
    _size->SetRange(sizes.least, sizes.most);
    _size->SetValueWithoutNotify(CarSettings::RimsSizeOr(TunedBuild().rimsSize, 0.2f));
}

void RimsDialog::UpdateSelectors() {
    _sorting->SetActive(isComunityRims);
}

// Kind is compared as well as index because page tiles also carry index 0: on the shared tab,
// marking 0 lights the first rim but not PREV or NEXT.
void RimsDialog::Mark(int index) {
    for (const auto& tile : Object().GetComponentsInChildren<RimTile>()) {
        tile->Mark(tile->kind == (isComunityRims ? 1 : 0) && tile->index == index);
    }
}

void RimsDialog::LoadCreatedRims() {
    editPanel->SetActive(false);
    Log::Info("Load CREATED RIMS");
    TransformEx::Clear(content);
    TransformEx::Clear(sharedContent);
    int index = 0;
    for (const RimData& rim : RimsManager::AllRims()) {
        // The index is the position in AllRims, which SelectRims reads again on a tap, so the
        // order here must match it.
        rimItemPrefab->Instantiate(content).GetComponent<RimTile>()->Init(0, index, Translate("RIMS {0}", index),
                                                                          Translate("{0} parts", rim.parts.size()));
        ++index;
    }
    _emptyText->SetTranslated("No rims of your own yet. Make one from parts.");
    _emptyNote->SetActive(index == 0);
}

void RimsDialog::EnableMyRims() {
    isComunityRims = false;
    ++_request;
    UpdateSelectors();
    LoadCreatedRims();
}

// Each opening of the tab starts from the first page of every name.
void RimsDialog::EnableComunityRims() {
    isComunityRims = true;
    UpdateSelectors();
    TransformEx::Clear(content);
    TransformEx::Clear(sharedContent);
    editPanel->SetActive(false);
    skipCount = 0;
    inputRimNameField->SetTextWithoutNotify("");
    Request("");
}

// A sort keeps the name that is typed.
void RimsDialog::SortByInstalls() {
    sortRims = static_cast<int>(SearchSorting::INSTALLS);
    skipCount = 0;
    Request(inputRimNameField->Text());
}

void RimsDialog::SortByNew() {
    sortRims = static_cast<int>(SearchSorting::NEW);
    skipCount = 0;
    Request(inputRimNameField->Text());
}

void RimsDialog::FindByName() {
    sortRims = static_cast<int>(SearchSorting::FIND_NAME);
    skipCount = 0;
    Request(inputRimNameField->Text());
}

// The searched name goes on to the next pages.
void RimsDialog::DownloadNextRims() {
    skipCount += limitCount;
    Log::Info("skip {}", skipCount);
    Request(_searched);
}

void RimsDialog::DownloadPreviousRims() {
    // With `limitCount` 3, a skip of 6 goes back to 3 and then to 0; the floor keeps it from going
    // negative.
    skipCount = std::max(0, skipCount - limitCount);
    Log::Info("skip {}", skipCount);
    Request(_searched);
}

void RimsDialog::Request(const std::string& name) {
    _searched = name;
    // Each request takes the next number, and an answer is used only if its number is still the
    // latest and the shared tab is still open. If request 4 is followed by 5, a late answer to 4
    // is dropped, whether it is a page or a failure.
    const int request = ++_request;
    _emptyText->SetTranslated("Looking for rims…");
    // Tiles of the earlier page stay until the new one arrives, so the note shows only over an
    // empty list.
    _emptyNote->SetActive(sharedContent->ChildCount() == 0);
    RimsManager::LoadComunityRims(
        this,
        [this, request](std::vector<SharedRim> page) {
            if (request == _request && isComunityRims) LoadComunityRims(page);
        },
        skipCount, static_cast<SearchSorting>(sortRims), name, Owned(this, [this, request] {
            if (request != _request || !isComunityRims) return;
            _emptyText->SetTranslated("The shared rims could not be reached. Check the connection and try again.");
            _emptyNote->SetActive(sharedContent->ChildCount() == 0);
        }));
}

void RimsDialog::LoadComunityRims(const std::vector<SharedRim>& page) {
    editPanel->SetActive(false);
    Log::Info("Load Community rims");
    TransformEx::Clear(content);
    TransformEx::Clear(sharedContent);
    // Kept in step with the tiles: SelectSharedRims looks up a tile's index here.
    _shared = page;
    if (skipCount > 0)
        nextPrevPrefab->Instantiate(sharedContent)
            .GetComponent<RimTile>()
            ->Init(3, 0, Translate("PREV {0}", limitCount), "");
    int index = 0;
    for (const SharedRim& rim : page) {
        sharedRimViewPrefab->Instantiate(sharedContent)
            .GetComponent<RimTile>()
            ->Init(1, index++, rim.name,
                   Translate("by {0} · {1} installs", RichText::Escape(rim.author), rim.installs));
    }
    // A full page is taken as a sign of more. When the matches end exactly on a page, NEXT leads
    // to an empty one, which still has PREV because the skip is above 0.
    if (std::ssize(page) >= limitCount) {
        nextPrevPrefab->Instantiate(sharedContent)
            .GetComponent<RimTile>()
            ->Init(2, 0, Translate("NEXT {0}", limitCount), "");
    }
    _emptyText->SetTranslated("Nobody has published a rim like that yet.");
    _emptyNote->SetActive(page.empty());
}

// The limits are applied to the working copy, not to the source, before it goes on the car. The
// build then stores that limited copy, so the build and the editor hold the same rim.
void RimsDialog::PutOn(const RimData& rim) {
    Rims().currentRimData = rim;
    HoldToLimits(Rims().currentRimData);
    Rims().ApplyRimsToCarTuning();
    CarManager::ins->lastSpawnedCar->painter.ReloadCurrentCar();
    TunedBuild().customRims = Rims().currentRimData;
    editPanel->SetActive(true);
}

void RimsDialog::SelectRims(int index) {
    const std::vector<RimData> rims = RimsManager::AllRims();
    if (index < 0 || index >= std::ssize(rims)) return;
    PutOn(rims[index]);
    editMine->SetActive(true);
    Mark(index);
}

void RimsDialog::SelectSharedRims(int index) {
    if (index < 0 || index >= std::ssize(_shared)) return;
    RimData rim = _shared[index].data;
    // The id of the shared design replaces the one inside its data. Saving goes by that id: an
    // edited rim not found among the saved ones is kept as a new rim of the player's.
    rim.uID = _shared[index].uID;
    PutOn(rim);
    editMine->SetActive(false);
    Mark(index);
}

void RimsDialog::CreateNewRim() {
    Close();
    Dialogs().OpenWith<RimsEditDialog>(RimsStatus::NEW);
}

void RimsDialog::EditCurrentRims() {
    Close();
    Dialogs().OpenWith<RimsEditDialog>(RimsStatus::EDIT);
}

void RimsDialog::CloneRimFromCar() {
    Log::Info("CloneRimFromCar");
    const std::optional<CarData> record = Settings().GetCarData(TunedCar().GarageID);
    if (!record) return;
    // Both checks come before Close, so a car without custom parts leaves this window open under
    // the message.
    if (!record->tuning || record->tuning->customRims.parts.empty()) {
        return Dialogs().OpenWith<MessageDialog>(Translate("You can't clone default rims."));
    }
    Close();
    Dialogs().OpenWith<RimsEditDialog>(RimsStatus::CLONE_FROM_CAR, *record);
}

void RimsDialog::SetupDefaultRims() {
    Rims().SpawnDefaultRim();
    LoadCreatedRims();
}

void RimsDialog::RemoveCurrentRims() {
    Rims().RemoveCurrentRims();
    // Redrawing the list renumbers the tiles and hides the edit panel, which would otherwise stay
    // up for the removed rim.
    SetupDefaultRims();
}

void RimsDialog::OnChangeRimsSize(float size) {
    CarSettings& car = *CarManager::ins->lastSpawnedCar;
    car.ChangeRimsSize(size, WheelPosition::FRONT, 0.2f);
    car.ChangeRimsSize(size, WheelPosition::BACK, 0.2f);
    // One slider drives both axles, so the front and back sizes in the build are set equal.
    TunedBuild().rimsSize = TunedBuild().rimsSizeB = size;
}

void RimsDialog::PublishRimsToCommunity() {
    Dialogs().Open<SubmitRimsDialog>();
}

} // namespace rz
