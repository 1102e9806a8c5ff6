/*
 * Fills a catalogue tile with a decal's picture and its grouped price, and on a click passes the
 * stored entry to the enclosing AddNewDecalDialog.
 */
#include "garage/decals/lists/AddNewDecalButton.h"

#include "app/utilities/Digits.h"
#include "garage/decals/lists/AddNewDecalDialog.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace rz {

RZ_COMPONENT(AddNewDecalButton);

void AddNewDecalButton::Init(const ShopDecalData& entry, int cost) {
    decal = entry;
    decal.GetSprite().ShowIn(*image);
    _cost->SetText(Digits::Grouped(cost));
}

void AddNewDecalButton::OnClick() {
    Object().GetComponentInParent<AddNewDecalDialog>()->AddNewDecal(decal);
}

} // namespace rz
