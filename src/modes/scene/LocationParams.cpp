/*
 * Shows the sets that a location has; an unassigned one is skipped, so either may be absent.
 */
#include "modes/scene/LocationParams.h"

#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(LocationParams);

void LocationParams::ShowSets(bool hopping) {
    if (hoppingEnvironment) hoppingEnvironment->SetActive(hopping);
    if (dancingEnvironment) dancingEnvironment->SetActive(true);
}

} // namespace rz
