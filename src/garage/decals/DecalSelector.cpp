/*
 * Keeps one box under the selected decal's projector, and destroys the old box before making
 * another. With nothing selected, no box is made.
 */
#include "garage/decals/DecalSelector.h"

#include "garage/decals/NewDecalsManager.h"
#include "garage/decals/projection/Decal.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/templates/Template.h"

namespace rz {

RZ_COMPONENT(DecalSelector);

void DecalSelector::OnCreate() {
    // A second selector destroys itself and leaves `ins` with the first.
    if (ins) return Destroy(Ref<Component>(this));
    ins = this;
}

void DecalSelector::SelectDecal() {
    DeselectDecal();
    if (const DecalTransform* decal = NewDecalsManager::ins->SelectedDecal()) {
        boxSelector = boxSelectorPrefab->Instantiate(decal->decalChild->Object());
    }
}

void DecalSelector::DeselectDecal() {
    Destroy(std::exchange(boxSelector, nullptr));
}

} // namespace rz
