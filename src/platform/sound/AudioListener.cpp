/*
 * Enters the listener with the Mixer service while it is enabled, so that the mixer's list ends
 * with the latest.
 */
#include "platform/sound/AudioListener.h"

#include "platform/scene/Engine.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/sound/Mixer.h"

namespace rz {

RZ_COMPONENT(AudioListener);

void AudioListener::OnEnable() {
    Service<Mixer>().Add(this);
}

void AudioListener::OnDisable() {
    Service<Mixer>().Remove(this);
}

} // namespace rz
