/*
 * Lists the accessories of the working copy and keeps a selection among the rows. FillContent
 * rebuilds the rows and empties the selection; SelectAcc and DeselectAcc then change it, switch
 * the highlight on the car and let UpdatePanels show the fitting buttons. One group panel assigns
 * a number to the selection, the other selects by number, and at most one of them is open. The
 * Open methods hand over to the catalogue, the groups or an editor.
 */
#include "garage/accessories/lists/AccessoriesDialog.h"

#include <algorithm>
#include <set>

#include "app/dialogs/IDialogManager.h"
#include "app/utilities/TransformEx.h"
#include "car/CarManager.h"
#include "car/CarSettings.h"
#include "economy/checkout/ZanShopManager.h"
#include "garage/accessories/AccessoriesManager.h"
#include "garage/accessories/editor/AccessoriesEditDialog.h"
#include "garage/accessories/editor/AccessoriesGroupEditDialog.h"
#include "garage/accessories/groups/AccessoriesGroupsDialog.h"
#include "garage/accessories/lists/AccessoriesGroupButtonView.h"
#include "garage/accessories/lists/AddAccessoriesDialog.h"
#include "garage/accessories/lists/CarAccesoriesItemView.h"
#include "garage/camera/GarageCameraAnimations.h"
#include "platform/core/Log.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/templates/Template.h"
#include "platform/ui/Label.h"

namespace rz {
namespace {

// The buttons for assigning a group run from 0 to 99.
constexpr int groupNumbers = 100;

AccessoriesManager& Accessories() {
    return *AccessoriesManager::ins;
}

// Needs a spawned car, because the pointer is followed unchecked; DeselectAcc tests for one before
// it calls this.
CarSettings& Car() {
    return *CarManager::ins->lastSpawnedCar;
}

} // namespace

RZ_COMPONENT(AccessoriesDialog);

void AccessoriesDialog::OnOpen(const Params&) {
    Accessories().ExitFromEditing();
    Accessories().isEditing = false;
    UpdatePanels();
    ShowSelectByGroup(false);
    SpawnGroupNumberButtons();
    GroupPanelShow(false);
    GarageCameraAnimations::ins->SetupDfaultClampDistance();
    GarageCameraAnimations::ins->EnableCameraOrbit();
    FillContent();
    // Rebuilds every accessory, and so takes away the blink of an earlier selection.
    CarManager::ins->ApplyTuningDataToCurrentCar();
}

void AccessoriesDialog::OnDialogClose() {
    // Goes through DeselectAcc row by row, so the highlights on the car end with the dialog.
    DeselectAll();
}

void AccessoriesDialog::FillContent() {
    const std::vector<AccessoriesData>& accessories = TunedBuild().acesor;
    countText->SetText(fmt::format("{}/{}", accessories.size(), Accessories().accessoriesLimit));
    _emptyNote->SetActive(accessories.empty());
    TransformEx::Clear(content);
    // The rows were just removed from content, so every list that refers to them is emptied as
    // well.
    itemViewsAcc.clear();
    selectedAccessories.clear();
    lastSelectedAcc = nullptr;
    // The two add tiles go in before the rows and so stand at the head of the list.
    addAccesoriesPrefab->Instantiate(content);
    addGroupPrefab->Instantiate(content);
    for (const AccessoriesData& record : accessories) {
        auto& row = *accesoriesPrefab->Instantiate(content).GetComponent<CarAccesoriesItemView>();
        row.SetData(record, *this);
        itemViewsAcc.emplace_back(&row);
    }
    UpdatePanels();
}

void AccessoriesDialog::UpdatePanels() {
    const size_t count = selectedAccessories.size();
    // Nothing selected hides all four, one row offers the single editor, and two or more offer the
    // group editor instead.
    editCordinatesPanel->SetActive(count >= 2);
    editSelectedButton->SetActive(count >= 2);
    editAccessoriesButton->SetActive(count == 1);
    _dock->SetActive(count > 0);
}

void AccessoriesDialog::SelectAcc(CarAccesoriesItemView& row) {
    lastSelectedAcc = &row;
    // Appended without a search for duplicates, so the caller passes a row that is not selected
    // yet.
    selectedAccessories.emplace_back(&row);
    row.OnSelect();
    if (const AccessoriesTransform* link = AccessoriesManager::LinkOf(Car(), row.data.uID)) {
        AccessoriesManager::Highlight(*link, true);
    }
    UpdatePanels();
}

void AccessoriesDialog::DeselectAcc(CarAccesoriesItemView& row) {
    std::erase(selectedAccessories, Ref<CarAccesoriesItemView>(&row));
    row.OnDeselect();
    // The dialog can close when no car is there; the row is still deselected, and only the
    // highlight is left out.
    if (CarManager::ins && CarManager::ins->lastSpawnedCar) {
        if (const AccessoriesTransform* link = AccessoriesManager::LinkOf(Car(), row.data.uID)) {
            AccessoriesManager::Highlight(*link, false);
        }
    }
    UpdatePanels();
    // The single editor opens lastSelectedAcc, so it has to be the row that remains: select A,
    // then B, and deselect B, and it moves from B back to A.
    if (selectedAccessories.size() == 1) lastSelectedAcc = selectedAccessories.front();
}

void AccessoriesDialog::DeselectAll() {
    // Walks a copy, because DeselectAcc erases from selectedAccessories and would invalidate the
    // loop's iterators.
    for (const Ref<CarAccesoriesItemView>& row : std::vector(selectedAccessories)) {
        if (row) DeselectAcc(*row);
    }
    // Drops the references to rows that no longer exist, which the loop skipped.
    selectedAccessories.clear();
    UpdatePanels();
}

void AccessoriesDialog::SpawnGroupNumberButtons() {
    TransformEx::Clear(groupNumbersContent);
    for (int number = 0; number < groupNumbers; ++number) {
        groupViewPrefab->Instantiate(groupNumbersContent)
            .GetComponent<AccessoriesGroupButtonView>()
            ->Init(*this, number, false);
    }
}

// Straight into the working copy and the car's links, so that no later record can undo it.
void AccessoriesDialog::SetGroupForSelectedAccessories(int group) {
    for (const Ref<CarAccesoriesItemView>& row : selectedAccessories) {
        row->UpdateGroup(group);
        // The group is held in three places, the row, the record in the working copy and the link
        // on the car; uID ties them together, and all three have to agree.
        for (AccessoriesData& data : TunedBuild().acesor) {
            if (data.uID == row->data.uID) data.group = group;
        }
        if (AccessoriesTransform* link = AccessoriesManager::LinkOf(Car(), row->data.uID)) link->data.group = group;
    }
    GroupPanelShow(false);
}

void AccessoriesDialog::GroupPanelShow(bool active) {
    isShowedGroupSelectPanel = active;
    groupsScrollPanel->SetActive(active);
    // Opening this panel closes the other one; SelectGroup does the same the other way round.
    if (active) ShowSelectByGroup(false);
}

void AccessoriesDialog::ShowSelectByGroup(bool active) {
    isShowedSelectGroupByPanel = active;
    selectGroupsScrollPanel->SetActive(active);
}

void AccessoriesDialog::SelectGroup() {
    ShowSelectByGroup(!isShowedSelectGroupByPanel);
    if (isShowedSelectGroupByPanel) GroupPanelShow(false);
    // Rebuilt at each press, since groups may have been reassigned since the last one.
    FindUsedGroups();
}

void AccessoriesDialog::FindUsedGroups() {
    TransformEx::Clear(selectGroupNumbersContent);
    std::set<int> shown;
    for (const Ref<CarAccesoriesItemView>& row : itemViewsAcc) {
        // The insert fails for a group already met, so rows in groups 3, 0, 3, 7 give the buttons
        // 3, 0, 7, in that order.
        if (!shown.insert(row->data.group).second) continue;
        groupViewPrefab->Instantiate(selectGroupNumbersContent)
            .GetComponent<AccessoriesGroupButtonView>()
            ->Init(*this, row->data.group, true);
    }
}

void AccessoriesDialog::SelectAccessorByGroup(int group) {
    // Replaces the selection instead of adding to it, which also keeps SelectAcc from meeting a
    // row twice.
    DeselectAll();
    Log::Info("select group : {}", group);
    ShowSelectByGroup(false);
    for (const Ref<CarAccesoriesItemView>& row : itemViewsAcc) {
        if (row->data.group == group) SelectAcc(*row);
    }
}

void AccessoriesDialog::OpenAddAcessoriesDialog() {
    if (!Accessories().CheckRoomForAccessory()) return;
    Dialogs().CloseAllDialogs();
    // The true opens the catalogue in its accessories mode, where a pick leads to the accessory
    // editor.
    Dialogs().OpenWith<AddAccessoriesDialog>(true);
    Close();
}

void AccessoriesDialog::OpenAddAcessoriesGroupsDialog() {
    if (!Accessories().CheckRoomForAccessory()) return;
    Dialogs().CloseAllDialogs();
    Dialogs().Open<AccessoriesGroupsDialog>();
    Close();
}

void AccessoriesDialog::OpenEditAccessoriesDialog() {
    if (!lastSelectedAcc) return;
    // Copied before Close, so that the record for the editor does not depend on the row.
    const AccessoriesData record = lastSelectedAcc->data;
    Close();
    Dialogs().OpenWith<AccessoriesEditDialog>(record);
}

void AccessoriesDialog::OpenEditSelectedDialog() {
    std::vector<AccessoriesData> records;
    for (const Ref<CarAccesoriesItemView>& row : selectedAccessories) {
        if (row) records.push_back(row->data);
    }
    // Counted after the rows that are gone were left out; with fewer than two the dialog stays
    // open.
    if (records.size() < 2) return;
    Close();
    Dialogs().OpenWith<AccessoriesGroupEditDialog>(records);
}

} // namespace rz
