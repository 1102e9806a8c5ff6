/*
 * Lists one checkmark item for each decal link of the spawned car, and recolours or removes the
 * ticked ones. Items and links are paired by index alone, so a change in the number or order of
 * the links has to be followed by SpawnDecals before an index is used again. Colours arrive from
 * the picker through OnChangeColor, which updates the link and its item together.
 */
#include "garage/decals/lists/MultiDecalsDialog.h"

#include "app/dialogs/IDialogManager.h"
#include "app/utilities/TransformEx.h"
#include "car/CarManager.h"
#include "car/CarSettings.h"
#include "economy/checkout/ZanShopManager.h"
#include "garage/camera/GarageCameraAnimations.h"
#include "garage/colors/ColorPicker.h"
#include "garage/decals/NewDecalsManager.h"
#include "garage/decals/lists/DecalCheckmarkItemView.h"
#include "garage/decals/lists/DecalsDialog.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/templates/Template.h"

namespace rz {
namespace {

// Needs a spawned car. The reference is to the car's own vector, so edits through it change the
// car.
std::vector<DecalTransform>& Links() {
    return CarManager::ins->lastSpawnedCar->decalTransforms;
}

} // namespace

RZ_COMPONENT(MultiDecalsDialog);

void MultiDecalsDialog::OnOpen(const Params&) {
    GarageCameraAnimations::ins->CameraToNormalPos();
    _picker->UpdateSliders(Colors::White);
    _picker->OnChangeColor.Subscribe(this, &MultiDecalsDialog::OnChangeColor);
    SpawnDecals();
}

void MultiDecalsDialog::BackButtonActions() {
    NewDecalsManager::ins->ExitFromMultipleDecalsEditing(Links());
    Close();
    Dialogs().Open<DecalsDialog>();
}

void MultiDecalsDialog::SpawnDecals() {
    TransformEx::Clear(content);
    contentItems.clear();
    for (DecalTransform& decal : Links()) {
        // `decal` is a reference, so this alpha is written into the car's own link and not just
        // into the item.
        decal.data.color.a = 1;
        contentItems.push_back(decalViewItemPrefab->Instantiate(content).GetComponent<DecalCheckmarkItemView>());
        contentItems.back()->Show(decal.data, NewDecalsManager::GetDecalLayer(TunedCar(), decal.data));
    }
    _emptyNote->SetActive(contentItems.empty());
}

void MultiDecalsDialog::SelectEvery(bool select) {
    for (const auto& item : contentItems) item->SelectDeselect(select);
}

void MultiDecalsDialog::OnChangeColor(Color newColor) {
    for (size_t i = 0; i < contentItems.size(); ++i) {
        if (!contentItems[i]->isSelected) continue;
        NewDecalsManager::ChangeDecalColor(Links().at(i), newColor);
        contentItems[i]->ShowColor(newColor);
    }
}

// Collects copies of the data before anything is removed, because removal can shift the links that
// the items' indices refer to.
void MultiDecalsDialog::RemoveAllSelected() {
    std::vector<DecalData> selected;
    for (size_t i = 0; i < contentItems.size(); ++i) {
        if (contentItems[i]->isSelected) selected.push_back(Links().at(i).data);
    }
    NewDecalsManager::ins->RemoveAllDecals(std::move(selected));
    SpawnDecals();
}

} // namespace rz
