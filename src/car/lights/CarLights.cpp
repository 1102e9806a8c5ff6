/*
 * Drives a car's lamps, flares and siren from its settings and pedals. A toggle only changes the
 * setting; OnFrame then compares that with the state last shown and, on a change, moves the lids
 * and switches the lamps. The rear lights keep no such state and are set again each frame.
 */
#include "car/lights/CarLights.h"

#include "car/CarSettings.h"
#include "car/hydraulics/BaseCarController.h"
#include "car/lights/HeadlightAnimationRotate.h"
#include "car/lights/Siren.h"
#include "modes/input/AlternativeInputManager.h"
#include "online/cars/NetworkPlayerCar.h"
#include "platform/input/VirtualInput.h"
#include "platform/render/LensFlare.h"
#include "platform/render/Material.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(CarLights);

void CarLights::OnCreate() {
    carSettings = GetComponent<CarSettings>();
    ApplyFlares();
    if (siren) siren->DisableSiren();
    // Matches the initial last state of false, so a car whose setting is already on gets its
    // lights in the first frame.
    FrontLights(false);
    if (!carHeadlightAnimation) return;
    // FrontLights leaves these flares alone when there are lids, so these two events are what
    // switches them after creation.
    carHeadlightAnimation->onOpeningCompleted.Subscribe(this, [this] { FlaresActive(FrontFlares, true); });
    carHeadlightAnimation->onClose.Subscribe(this, [this] { FlaresActive(FrontFlares, false); });
}

void CarLights::ApplyFlares() {
    for (const auto& [flares, address] : {std::pair(&FrontFlares, "Flares/FrontFlare"),
                                          {&BackFlares, "Flares/BackFlare"},
                                          {&BackRideFlares, "Flares/BackFlare"}}) {
        for (const Ref<LensFlare>& flare : *flares) flare->flare = Material::Load(address);
        // The flares start dark here, whatever state the model gave them.
        FlaresActive(*flares, false);
    }
}

void CarLights::OnFrame() {
    if (PlayerToggled()) {
        carSettings->frontLights = !carSettings->frontLights;
        // Only the player's own toggle is reported to the network car; a setting changed elsewhere
        // is shown below without a report.
        if (carSettings->networkPlayer) carSettings->networkPlayer->FrontLightsActive(carSettings->frontLights);
    }
    // Comparing the setting, not the key, also catches changes that did not come from this
    // player's input.
    if (carSettings->frontLights != frontLightIsActiveLastState) {
        frontLightIsActiveLastState = carSettings->frontLights;
        OpenLioghtsAnimationUpdate();
        FrontLights(carSettings->frontLights);
    }

    const bool braking = carSettings->controller->brakeInput > 0;
    FlaresActive(BackFlares, braking);
    if (backRedLight) backRedLight->SetActive(braking);
    // Any negative throttle counts as reversing, whichever way the car is rolling, and it can be
    // lit together with the brakes.
    const bool reversing = carSettings->controller->throttleInput < 0;
    FlaresActive(BackRideFlares, reversing);
    if (backWhiteLight) backWhiteLight->SetActive(reversing);
}

bool CarLights::PlayerToggled() const {
    if (!carSettings->controller->isControlable || carSettings->carController->isBot) return false;
    const Ref<AlternativeInputManager> pad = AlternativeInputManager::ins;
    // Acts on release, so holding the key or button does not flip the lights again and again.
    return VirtualInput::Released("L") || (pad && pad->GetButtonUp("FrontLights"));
}

void CarLights::FrontLights(bool active) {
    // The siren has no switch of its own here: it runs while the headlights are on.
    if (siren) siren->ActiveSiren(active);
    if (frontLight) frontLight->SetActive(active);
    if (!carHeadlightAnimation) FlaresActive(FrontFlares, active);
}

void CarLights::OpenLioghtsAnimationUpdate() {
    if (!carHeadlightAnimation) return;
    if (carSettings->frontLights) {
        carHeadlightAnimation->Open();
    } else {
        carHeadlightAnimation->Close();
    }
}

void CarLights::FlaresActive(const Flares& flares, bool active) {
    for (const Ref<LensFlare>& flare : flares) flare->SetEnabled(active);
}

} // namespace rz
