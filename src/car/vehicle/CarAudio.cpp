/*
 * Mutes the car whenever it is enabled and schedules the return of its volume, then sends front
 * wheel bumps to a metal clip and back wheel bumps to the base class.
 */
#include "car/vehicle/CarAudio.h"

#include "audio/AudioManager.h"
#include "data/settings/ISettingsAssistant.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/scene/Routine.h"
#include "platform/sound/AudioClip.h"
#include "platform/vehicle/VehicleController.h"
#include "platform/vehicle/WheelCollider.h"

namespace rz {

RZ_COMPONENT(CarAudio);

void CarAudio::OnEnable() {
    SetMuted(true);
    // A call left from an earlier enabling would end the new silence too soon, so it goes before
    // another is scheduled.
    CancelCalls(this);
    Invoke("VolumeUp", 1);
    isEnaabledSounds = Settings().sfx.Get();
    isEnabledhydraulicSound = Settings().hydraulicSound.Get();
}

void CarAudio::PlayBump(const VehicleWheel& wheel, float rise) {
    if (!isEnabledhydraulicSound) return;
    if (wheel.sidePos == WheelPosition::FRONT) ProcessMetalBumpAudio(rise, wheel.wheelCollider->Object().Position());
    if (wheel.sidePos == WheelPosition::BACK) VehicleAudio::PlayBump(wheel, rise);
}

void CarAudio::ProcessMetalBumpAudio(float rise, Vector3 position) {
    const Ref<AudioManager> audio = AudioManager::ins;
    if (!audio) return;
    // Volume runs between the manager's two limits by the strength of the bump.
    PlayOneShot(audio->sfxJumpMetalBam, position,
                Lerp(audio->bumpMetalMinVolume, audio->bumpMetalMaxVolume, BumpStrength(rise)));
}

} // namespace rz
