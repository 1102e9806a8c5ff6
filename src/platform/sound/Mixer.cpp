/*
 * Runs in the engine's Sound phase and advances each listed source with the current ears and
 * device. Sources enter when they start to sound and leave when their Advance returns false. The
 * device may be null, before the sound card is opened or after it is lost, and sources are
 * advanced all the same.
 */
#include "platform/sound/Mixer.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/Background.h"
#include "platform/scene/Engine.h"
#include "platform/sound/AudioListener.h"
#include "platform/sound/AudioSource.h"
#include "platform/sound/SoundDevice.h"

namespace rz {

Mixer::Mixer() {
    Engine::Current().At(Phase::Sound).Subscribe(this, &Mixer::Advance);
    if (!Engine::Current().Options().window) return;
    RunInBackground(this, &SoundDevice::OpenSoundCard, [this](std::shared_ptr<SoundDevice> device) {
        if (!device) Log::Warning("There is no sound card, so the game is silent");
        Use(std::move(device));
    });
}

void Mixer::Add(Ref<AudioSource> source) {
    // A source entered twice would be advanced twice a frame.
    if (std::ranges::find(_sources, source) == _sources.end()) _sources.push_back(source);
}

void Mixer::Add(Ref<AudioListener> listener) {
    _listeners.push_back(listener);
}

void Mixer::Remove(Ref<AudioListener> listener) {
    std::erase(_listeners, listener);
}

void Mixer::Advance() {
    if (_device && !_device->IsConnected()) {
        Log::Warning("The sound card is gone, so the game is silent");
        _device.reset();
    }
    if (_sources.empty()) return;
    // The list is in order of enabling, so its last entry is the latest listener.
    const Ref<Component> listener = _listeners.empty() ? Ref<Component>(Camera::Main()) : _listeners.back();
    const SceneObject* ears = listener ? &listener->Object() : nullptr;
    // Also drops sources that have been destroyed, whose references are null by now.
    std::erase_if(_sources, [&](Ref<AudioSource> source) { return !source || !source->Advance(ears, _device); });
}

} // namespace rz
