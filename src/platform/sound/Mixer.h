#pragma once

#include <memory>
#include <vector>

#include "platform/core/Ref.h"

namespace rz {

class AudioListener;
class AudioSource;
class SoundDevice;

// The service that moves every sounding source on, once a frame. In a run with a window it opens the sound card on a
// worker; until then, and without one, sources play unheard.
class Mixer final : public Tracked {
public:
    Mixer();

    // Plays through this device from now on.
    void Use(std::shared_ptr<SoundDevice> device) { _device = std::move(device); }

    // A source is kept until it falls silent, and a listener until it is removed.
    void Add(Ref<AudioSource> source);
    void Add(Ref<AudioListener> listener);
    void Remove(Ref<AudioListener> listener);

private:
    void Advance();

    std::shared_ptr<SoundDevice> _device;
    std::vector<Ref<AudioSource>> _sources;
    std::vector<Ref<AudioListener>> _listeners;
};

} // namespace rz
