/*
 * Runs a countdown that opens each change with orange, and lets the delayed ChangeColor flip the
 * light when that phase ends.
 */
#include "modes/world/TrafficLight.h"

#include "modes/world/TrafficLightVisuals.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/scene/Time.h"

namespace rz {

RZ_COMPONENT(TrafficLight);

void TrafficLight::OnFrame() {
    // Starts at 0 by default, so the first frame already begins a change.
    nextChange -= Time::Delta();
    if (nextChange > 0) return;
    nextChange = changeColorTime;
    if (visuals) stop ? visuals->SetRedOrange() : visuals->SetOrange();
    Invoke("ChangeColor", 1);
}

void TrafficLight::ChangeColor() {
    stop = !stop;
    if (visuals) stop ? visuals->SetRed() : visuals->SetGreen();
}

} // namespace rz
