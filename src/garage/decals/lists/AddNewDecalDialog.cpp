/*
 * Shows the decal catalogue by category and turns a chosen entry into a new decal. Opening builds
 * the category buttons and selects one; each selection clears the tiles and refills them from the
 * shop's atlases. A click on a tile ends in AddNewDecal, which adds the decal to the working copy
 * and moves on to the editor.
 */
#include "garage/decals/lists/AddNewDecalDialog.h"

#include <algorithm>

#include "app/dialogs/IDialogManager.h"
#include "app/utilities/TransformEx.h"
#include "economy/checkout/ZanShopManager.h"
#include "garage/camera/GarageCameraAnimations.h"
#include "garage/decals/NewDecalsManager.h"
#include "garage/decals/editor/EditDecalDialog.h"
#include "garage/decals/lists/AddNewDecalButton.h"
#include "garage/decals/lists/DecalsDialog.h"
#include "modes/cameras/MainCameraController.h"
#include "platform/core/Random.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/templates/Template.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ScrollView.h"

namespace rz {

RZ_COMPONENT(AddNewDecalDialog);

void AddNewDecalDialog::OnOpen(const Params& param) {
    SpawnCategories();
    if (MainCameraController::ins) MainCameraController::ins->DisableCamera(this);
    // Without a parameter the side keeps its present value.
    NewDecalsManager::ins->lastSide = side = param.Get<DecalSide>(0).value_or(side);
    // The third category is the one shown first, so at least three must be set up: at() throws
    // otherwise.
    SelectCategory(*categoryButtons.at(2));
}

void AddNewDecalDialog::OnDialogClose() {
    if (MainCameraController::ins) MainCameraController::ins->EnableCamera(this);
    // That also set the camera circling again.
    if (GarageCameraAnimations::ins) GarageCameraAnimations::ins->SetSide(side);
}

void AddNewDecalDialog::SpawnCategories() {
    for (const CategoryButtonData& entry : categoriesForSpawn) {
        categoryButtons.push_back(
            CategoryViewPrefab->Instantiate(contentCategories).GetComponent<CategoryButtonView>());
        categoryButtons.back()->Init(entry);
    }
}

void AddNewDecalDialog::SelectCategory(const CategoryButtonView& view) {
    for (const auto& button : categoryButtons) button->checkmark->SetActive(button.Get() == &view);
    TransformEx::Clear(content);
    for (const DecalCategory category : view.data.categories) FillContent(category);
    _scroll->SetPosition(0);
}

void AddNewDecalDialog::FillContent(DecalCategory category) {
    const std::vector<DecalAtlas>& atlases = ZanShopManager::ins->decalsAtlases;
    const auto atlas = std::ranges::find(atlases, category, &DecalAtlas::category);
    // A category without an atlas adds no tiles, and the rest of the page is still filled.
    if (atlas == atlases.end()) return;
    for (const ShopDecalData& entry : atlas->atlasDecals) {
        _buttonPrefab->Instantiate(content).GetComponent<AddNewDecalButton>()->Init(entry, atlas->cost);
    }
}

// The count is the number of columns; the first few also have a cell size of their own.
void AddNewDecalDialog::ChangeRowsGrid(int count) {
    if (count < 1) return;
    gridDecals->SetColumns(count);
    // With three sizes, a count of 3 takes _cellSizes[2], and a count of 4 changes only the
    // columns.
    if (count <= std::ssize(_cellSizes)) gridDecals->SetCellSize(Vector2(_cellSizes[count - 1]));
}

void AddNewDecalDialog::AddNewDecal(const ShopDecalData& entry) {
    // A further click on a tile after the window has closed must not add a second decal.
    if (IsClosed() || !NewDecalsManager::ins->CheckRoomForDecal()) return;
    const DecalData decal = DecalData::New(NewGuid(), entry.id, side);
    // The record joins the working copy before the editor opens, since the editor looks up its
    // layer there.
    TunedBuild().decals.push_back(decal);
    Dialogs().Close<DecalsDialog>();
    Close();
    Dialogs().OpenWith<EditDecalDialog>(decal);
}

} // namespace rz
