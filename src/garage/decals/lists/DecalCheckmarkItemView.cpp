/*
 * Sets isSelected and the checkmark together, so changes should go through SelectDeselect.
 */
#include "garage/decals/lists/DecalCheckmarkItemView.h"

#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(DecalCheckmarkItemView);

void DecalCheckmarkItemView::SelectDeselect(bool select) {
    isSelected = select;
    checkMark->SetActive(select);
}

} // namespace rz
