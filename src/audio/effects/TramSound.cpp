/*
 * Runs an endless routine from the start until the component is disabled.
 */
#include "audio/effects/TramSound.h"

#include "platform/core/Random.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/sound/AudioSource.h"

namespace rz {

RZ_COMPONENT(TramSound);

void TramSound::OnStart() {
    StartRoutine(this, Repeat());
}

void TramSound::OnDisable() {
    StopRoutines(this);
}

Routine TramSound::Repeat() {
    for (;;) {
        source->Play();
        // Counted from the start of the sound, not from its end: 2, 3 or 4 seconds with the
        // defaults.
        co_await Seconds(Random::Range(secondsFrom, secondsTo));
    }
}

} // namespace rz
