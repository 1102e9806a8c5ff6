/*
 * Plays each sound effect on a scene object made for it, which is destroyed after the clip's
 * length. Play and the four-argument call go through the switch and the list of blocked names,
 * while the three-argument one goes straight to the shared last step. A blocked name stays in
 * playedSound until an AudioObject with that clip is destroyed.
 */
#include "audio/AudioManager.h"

#include <algorithm>

#include "audio/effects/AudioObject.h"
#include "data/settings/ISettingsAssistant.h"
#include "platform/scene/Engine.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/sound/AudioClip.h"
#include "platform/sound/AudioSource.h"
#include "platform/sound/Mixer.h"

namespace rz {

RZ_COMPONENT(AudioManager);

void AudioManager::OnCreate() {
    if (!ClaimSingleton(ins)) return;
    Object().KeepAcrossScenes();
    // The sound card opens in the background, in time for the first click.
    Service<Mixer>();
}

void AudioManager::OnStart() {
    // A copy, read once here: a later change of the setting has to be written to this flag as
    // well.
    isEnabledSfx = Settings().sfx.Get();
}

void AudioManager::Play(Clip AudioManager::* effect, bool blockMultiplePlaying, float pitch) {
    if (ins) CreatePlayAudioObject((*ins).*effect, blockMultiplePlaying, pitch, 1);
}

void AudioManager::CreatePlayAudioObject(const Clip& aClip, bool blockMultiplePlaying, float pitch, float soundVolume) {
    if (!ins || !ins->isEnabledSfx || !aClip) return;
    if (blockMultiplePlaying) {
        if (std::ranges::count(ins->playedSound, aClip->name)) return;
        ins->playedSound.push_back(aClip->name);
    }
    CreateAndPlayAudioObject(aClip, soundVolume, pitch);
}

void AudioManager::CreatePlayAudioObject(const Clip& aClip, float vol, float pitch) {
    if (aClip) CreateAndPlayAudioObject(aClip, vol, pitch);
}

void AudioManager::CreateAndPlayAudioObject(const Clip& aClip, float vol, float pitch) {
    AudioObject& sound = SceneObject::Create("AudioPlayObject").AddComponent<AudioObject>();
    // Init makes the source, so it comes before the pitch and the start.
    sound.Init(aClip, vol);
    sound.source->pitch = pitch;
    sound.source->Play();
    sound.InvokeDestroy(aClip->Length());
}

} // namespace rz
