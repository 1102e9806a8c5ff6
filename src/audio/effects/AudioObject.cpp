/*
 * Builds an audio source at the origin, and after a delay destroys the object and takes the clip's
 * name off the manager's list. Init has to come first, since it makes the source that the caller
 * then starts.
 */
#include "audio/effects/AudioObject.h"

#include <algorithm>

#include "audio/AudioManager.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/sound/AudioClip.h"
#include "platform/sound/AudioSource.h"

namespace rz {

RZ_COMPONENT(AudioObject);

void AudioObject::Init(std::shared_ptr<AudioClip> aClip, float vol) {
    Object().SetPosition({});
    source = Object().AddComponent<AudioSource>();
    source->clip = std::move(aClip);
    source->rolloff = Rolloff::Linear;
    source->volume = vol;
}

void AudioObject::InvokeDestroy(float delay) {
    // Called by name, so the string has to match the method.
    Invoke("DestroyInvokeDelayed", delay);
}

void AudioObject::DestroyInvokeDelayed() {
    Destroy(Object());
}

void AudioObject::OnDestroy() {
    if (!AudioManager::ins || !source || !source->clip) return;
    auto& blocked = AudioManager::ins->playedSound;
    if (const auto name = std::ranges::find(blocked, source->clip->name); name != blocked.end()) blocked.erase(name);
}

} // namespace rz
