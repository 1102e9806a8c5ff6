/*
 * Lists accessory groups, either the player's saved ones or pages of shared ones, and lets one be
 * previewed and put on the car. Selecting a cell copies its group into the manager, and the later
 * actions work on that copy. Shared pages arrive through callbacks, and _request numbers the
 * requests so that only the latest answer is shown. skipCount, sorting and _searched describe the
 * page being asked for. The car can be hidden to see the preview, so both putting a group on and
 * going back show it again.
 */
#include "garage/accessories/groups/AccessoriesGroupsDialog.h"

#include "app/dialogs/IDialogManager.h"
#include "app/utilities/TransformEx.h"
#include "backend/account/SocialManager.h"
#include "car/CarManager.h"
#include "car/CarSettings.h"
#include "economy/checkout/ZanShopManager.h"
#include "garage/accessories/groups/AccGroupsScrollNextPreviousButton.h"
#include "garage/accessories/groups/SharedAccessoriesGroupPrefabItemView.h"
#include "garage/accessories/groups/SubmitAccessoriesGroupDialog.h"
#include "garage/accessories/lists/AccessoriesDialog.h"
#include "platform/core/Log.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/templates/Template.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextField.h"
#include "social/designs/SharedAccessoriesGroup.h"

namespace rz {
namespace {

AccessoriesManager& Accessories() {
    return *AccessoriesManager::ins;
}

} // namespace

RZ_COMPONENT(AccessoriesGroupsDialog);

void AccessoriesGroupsDialog::OnOpen(const Params&) {
    ShowActions(false, false);
    SpawnMyListAccGroups();
    UpdateSelectors();
    const std::string& creator = TunedBuild().creator;
    // Shown only to a logged-in player, and only when the build names a creator who is someone
    // else.
    copyrightInfoPanel->SetActive(SocialManager::IsLoggedIn() && !creator.empty() &&
                                  creator != SocialManager::PlayerID());
}

// A chosen group can be put on; only the player's own can be published or deleted.
void AccessoriesGroupsDialog::ShowActions(bool chosen, bool own) {
    _actions->SetActive(chosen);
    editPanel->SetActive(chosen);
    editPanel2->SetActive(own);
}

void AccessoriesGroupsDialog::Clear() {
    // The cells and the references to them go together, because SelectAccGroup calls every view in
    // the list.
    TransformEx::Clear(content);
    itemsViews.clear();
}

void AccessoriesGroupsDialog::SpawnMyListAccGroups() {
    Log::Info("Load CREATED ACC GROUPS");
    Clear();
    int number = 0;
    for (const AccGrpData& group : AccessoriesManager::AllAccessoriesGroups()) {
        auto& cell = *accItemViewPrefab->Instantiate(content).GetComponent<SharedAccessoriesGroupPrefabItemView>();
        cell.Init(group, number++, *this);
        itemsViews.emplace_back(&cell);
    }
    _emptyText->SetTranslated("No groups saved yet. Select accessories, edit them together and save them.");
    _emptyNote->SetActive(itemsViews.empty());
}

void AccessoriesGroupsDialog::UpdateSelectors() {
    _sorting->SetActive(!IsMyCategory);
}

void AccessoriesGroupsDialog::EnableMyCategory() {
    ShowActions(false, false);
    IsMyCategory = true;
    // Makes any page still on its way out of date, so it cannot replace the player's own list.
    ++_request;
    UpdateSelectors();
    SpawnMyListAccGroups();
}

// Each opening of the tab starts from the first page of every name.
void AccessoriesGroupsDialog::EnableComunityCategory() {
    // Emptied at once, so that Request shows its waiting text. Sorting and paging keep the old
    // cells until the answer arrives.
    Clear();
    ShowActions(false, false);
    IsMyCategory = false;
    UpdateSelectors();
    skipCount = 0;
    _searched.clear();
    inputSerchNameField->SetTextWithoutNotify("");
    Request();
}

void AccessoriesGroupsDialog::ChangeSortingAndCallDownloading(SearchSorting sort) {
    sorting = sort;
    skipCount = 0;
    // A sort keeps the name that is typed.
    _searched = inputSerchNameField->Text();
    Request();
}

void AccessoriesGroupsDialog::DownloadNext() {
    Log::Info("DownloadNext ACC");
    // Paging keeps _searched as it was, so a name typed since the last search does not mix two
    // lists.
    skipCount += limitCount;
    Request();
}

void AccessoriesGroupsDialog::DownloadPrevious() {
    Log::Info("DownloadPrevious ACC");
    // Stops at the first page: a skip of 10 with a limit of 20 gives 0, not -10.
    skipCount = std::max(0, skipCount - limitCount);
    Request();
}

void AccessoriesGroupsDialog::Request() {
    // Both callbacks carry this number. If request 4 is still running when a new sort sends
    // request 5, the answer to 4 no longer matches and is dropped, whether it succeeded or failed.
    const int request = ++_request;
    _emptyText->SetTranslated("Looking for groups…");
    _emptyNote->SetActive(itemsViews.empty());
    AccessoriesManager::LoadComunityAccessoriesGroups(
        this,
        [this, request](std::vector<SharedAccessoriesGroup> page) {
            if (request == _request && !IsMyCategory) LoadComunityAccGroups(page);
        },
        skipCount, sorting, _searched, Owned(this, [this, request] {
            if (request != _request || IsMyCategory) return;
            _emptyText->SetTranslated("The shared groups could not be reached. Check the connection and try again.");
            _emptyNote->SetActive(itemsViews.empty());
        }));
}

void AccessoriesGroupsDialog::LoadComunityAccGroups(const std::vector<SharedAccessoriesGroup>& page) {
    Log::Info("Load Community rims");
    Clear();
    // Each button is added to the content at the moment of the call, so the previous one is made
    // before the cells and the next one after them.
    const auto paging = [&](bool next) {
        nextPrevPrefab->Instantiate(content).GetComponent<AccGroupsScrollNextPreviousButton>()->Init(next, limitCount);
    };
    if (skipCount > 0) paging(false);
    int number = 0;
    for (const SharedAccessoriesGroup& group : page) {
        auto& cell = *accItemViewPrefab->Instantiate(content).GetComponent<SharedAccessoriesGroupPrefabItemView>();
        cell.Init(group, number++, *this);
        itemsViews.emplace_back(&cell);
    }
    // A full page suggests that more follow: with a limit of 20, 20 groups bring the button and 19
    // do not. If the last page is exactly full, the next one is empty and offers only the way
    // back.
    if (std::ssize(page) >= limitCount) paging(true);
    _emptyText->SetTranslated("Nobody has published a group like that yet.");
    _emptyNote->SetActive(page.empty());
}

void AccessoriesGroupsDialog::SelectAccGroup(SharedAccessoriesGroupPrefabItemView& cell, bool isShared) {
    ShowActions(true, !isShared);
    Log::Info("SelectAccGroup");
    AccessoriesManager& accessories = Accessories();
    accessories.currentAccessoriesGroup = cell.group;
    accessories.currentGroupIsShared = isShared;
    // Emptied for the player's own group, so that the ID of a shared one chosen earlier does not
    // stay behind.
    accessories.currentSharedGroupID = isShared ? cell.sharedGroup.uID : "";
    accessories.SpawnAccessoriesGroupsPreview(cell.group);
    // The chosen cell is in this list too, so it is selected after the loop, or its own mark would
    // be taken off again.
    for (const Ref<SharedAccessoriesGroupPrefabItemView>& view : itemsViews) view->OnDeselect();
    cell.OnSelect();
}

void AccessoriesGroupsDialog::SetupOnCar() {
    const CarSettings& car = *CarManager::ins->lastSpawnedCar;
    // All of a group or none of it: half a design is not what the player chose.
    if (!Accessories().CheckRoomForAccessory(Accessories().PartsOnCar(Accessories().currentAccessoriesGroup, car)))
        return;
    // Reached only when there is room for the number of parts that PartsOnCar gives for this car.
    Accessories().SetupCurrentGroupOnCar(car);
    Accessories().DestroyPreview();
    ShowCar(true);
    Close();
    Dialogs().Open<AccessoriesDialog>();
}

void AccessoriesGroupsDialog::RemoveCurrentAcc() {
    Accessories().RemoveAccessoriesGroup();
    // Builds the list again after the removal and hides the actions, as no group is chosen any
    // more.
    EnableMyCategory();
    Accessories().DestroyPreview();
}

void AccessoriesGroupsDialog::PublishToCommunity() {
    Dialogs().Open<SubmitAccessoriesGroupDialog>();
}

void AccessoriesGroupsDialog::HideShowCar() {
    // A hidden car is passed on as one to show, which makes this a toggle.
    ShowCar(isCarHidden);
}

void AccessoriesGroupsDialog::ShowCar(bool shown) {
    isCarHidden = !shown;
    // Without a car the flag and the button's text still change.
    if (CarManager::ins && CarManager::ins->lastSpawnedCar) CarManager::ins->lastSpawnedCar->Object().SetActive(shown);
    HideShowCarText->SetTranslated(shown ? "HIDE CAR" : "SHOW CAR");
}

void AccessoriesGroupsDialog::BackButtonActions() {
    // The preview is removed and the car shown before the accessory list opens.
    Accessories().DestroyPreview();
    ShowCar(true);
    Dialogs().Open<AccessoriesDialog>();
    Close();
}

} // namespace rz
