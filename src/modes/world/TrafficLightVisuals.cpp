/*
 * Sets all three lamps on each call, so none stays lit from the phase before.
 */
#include "modes/world/TrafficLightVisuals.h"

#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(TrafficLightVisuals);

void TrafficLightVisuals::Show(bool greenOn, bool orangeOn, bool redOn) {
    green->SetActive(greenOn);
    orange->SetActive(orangeOn);
    red->SetActive(redOn);
}

} // namespace rz
