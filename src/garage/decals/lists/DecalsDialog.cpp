/*
 * Fills the list of the working copy's decals and leads from it to the other decal windows. Each
 * opening ends the editing state, restores the last side and rebuilds the tiles. A tile sends back
 * its uID, which is looked up again before the editor opens, while the add tile leads to the
 * catalogue.
 */
#include "garage/decals/lists/DecalsDialog.h"

#include <algorithm>

#include "app/dialogs/IDialogManager.h"
#include "app/messages/AreYouSureDialog.h"
#include "app/utilities/TransformEx.h"
#include "economy/checkout/ZanShopManager.h"
#include "garage/camera/GarageCameraAnimations.h"
#include "garage/decals/NewDecalsManager.h"
#include "garage/decals/editor/EditDecalDialog.h"
#include "garage/decals/lists/AddNewDecalDialog.h"
#include "garage/decals/lists/DecalsDialogItem.h"
#include "garage/decals/lists/MultiDecalsDialog.h"
#include "platform/core/Log.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/templates/Template.h"
#include "platform/ui/Label.h"

namespace rz {

RZ_COMPONENT(DecalsDialog);

void DecalsDialog::OnOpen(const Params&) {
    NewDecalsManager::ins->isEditing = false;
    GarageCameraAnimations::ins->SetupDfaultClampDistance();
    ChangeSide(NewDecalsManager::ins->lastSide);
    FillContent();
}

void DecalsDialog::BackButtonActions() {
    GarageCameraAnimations::ins->CameraToNormalPos();
    TuningEditorDialog::BackButtonActions();
}

void DecalsDialog::Top() {
    Log::Info("push it push it");
    ChangeSide(DecalSide::TOP);
}

void DecalsDialog::ChangeSide(DecalSide side) {
    // Mapped first, so that the check for NONE and the checkmarks below work on the original side.
    side = GetOriginalSide(side);
    // A record from outside may have had no side.
    if (side == DecalSide::NONE) side = DecalSide::LEFT;
    checkMarkLeft->SetActive(side == DecalSide::LEFT);
    checkMarkRight->SetActive(side == DecalSide::RIGHT);
    checkMarkTop->SetActive(side == DecalSide::TOP);
    checkMarkFront->SetActive(side == DecalSide::FRONT);
    checkMarkBack->SetActive(side == DecalSide::BACK);
    GarageCameraAnimations::ins->SetSide(side);
}

void DecalsDialog::FillContent() {
    std::vector<DecalData>& decals = TunedBuild().decals;
    decalsCount->SetText(fmt::format("{}/{}", decals.size(), NewDecalsManager::ins->decalsLimit));
    _emptyNote->SetActive(decals.empty());
    TransformEx::Clear(content);
    // The add tile goes in straight after the clearing, so it comes first and is there for an
    // empty list too.
    buttonAddDecalPrefab->Instantiate(content);
    int layer = 0;
    for (DecalData& decal : decals) {
        // The loop holds a reference, so this makes the decal opaque in the working copy itself
        // and not just in its tile.
        decal.color.a = 1;
        // Show adds 1 to the layer, so the first decal, at index 0, reads 1.
        decalsDialogItemPrefab->Instantiate(content).GetComponent<DecalsDialogItem>()->Show(decal, layer++);
    }
}

void DecalsDialog::SelectAndEditDecal(const std::string& uID) {
    const std::vector<DecalData>& decals = TunedBuild().decals;
    const auto decal = std::ranges::find(decals, uID, &DecalData::uID);
    if (decal == decals.end()) return;
    // The iterator still points into the working copy after this, so closing must not add or
    // remove decals.
    Close();
    Dialogs().OpenWith<EditDecalDialog>(*decal);
}

void DecalsDialog::OpenAddDialog() {
    const NewDecalsManager& decals = *NewDecalsManager::ins;
    // This window stays open under the catalogue; AddNewDecalDialog closes it once a decal is
    // chosen.
    if (decals.CheckRoomForDecal()) Dialogs().OpenWith<AddNewDecalDialog>(decals.lastSide);
}

void DecalsDialog::MultiEditDecals() {
    Close();
    Dialogs().Open<MultiDecalsDialog>();
}

void DecalsDialog::RemoveAllDecals() {
    Log::Info("<color=cyan>Remove all decals action</color>");
    Dialogs().OpenWith<AreYouSureDialog>("Are you sure remove all decals",
                                         Action(Owned(this, [this] { RemoveAllDecalsAction(); })));
}

void DecalsDialog::RemoveAllDecalsAction() {
    NewDecalsManager::ins->RemoveAllDecals(TunedBuild().decals);
    // The tiles, the count and the empty note do not follow the vector by themselves.
    FillContent();
}

} // namespace rz
