/*
 * Plays one main voice for `clip` and any number of one-shots beside it. Play, UnPause and
 * PlayOneShot enter the source with the Mixer, which then calls Advance until it returns false.
 * Advance works out a Mix from the public members each time, so changes to them are heard while a
 * sound plays.
 */
#include "platform/sound/AudioSource.h"

#include <algorithm>

#include "platform/scene/Engine.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/sound/Mixer.h"
#include "platform/sound/Voice.h"

namespace rz {

RZ_COMPONENT(AudioSource);

struct AudioSource::OneShot {
    std::unique_ptr<Voice> voice;
    float volume;
    float pitch;
    std::optional<Vector3> position;
};

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
    _oneShots.clear();
}

Voice* AudioSource::CurrentVoice() const {
    // A voice made for an earlier clip counts as none. Advance then stops it.
    return _voice && _voice->Clip() == clip.get() ? _voice.get() : nullptr;
}

void AudioSource::Play() {
    if (!clip || !Enabled() || !Object().ActiveInHierarchy()) return;
    // A stopped source has a voice only if Seek made one, and that voice is kept so that play
    // begins at the chosen place. In all other cases a new voice starts from the beginning.
    if (!CurrentVoice() || _state != State::Stopped) _voice = std::make_unique<Voice>(clip);
    _state = State::Playing;
    Service<Mixer>().Add(this);
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    _state = State::Paused;
    _voice->Silence();
}

void AudioSource::UnPause() {
    if (!CurrentVoice() || _state != State::Paused) return;
    _state = State::Playing;
    // The mixer drops a paused source that has no one-shots, so it has to be entered again.
    Service<Mixer>().Add(this);
}

void AudioSource::Stop() {
    _state = State::Stopped;
    _voice.reset();
}

float AudioSource::PlayTime() const {
    return CurrentVoice() ? _voice->Seconds() : 0;
}

void AudioSource::Seek(float seconds) {
    if (!clip) return;
    if (!CurrentVoice()) {
        Stop();
        _voice = std::make_unique<Voice>(clip);
    }
    _voice->Seek(seconds);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale, float pitchScale,
                              std::optional<Vector3> position) {
    if (!shot || !Enabled() || !Object().ActiveInHierarchy()) return;
    _oneShots.push_back({std::make_unique<Voice>(std::move(shot)), volumeScale, pitchScale, position});
    Service<Mixer>().Add(this);
}

int AudioSource::OneShotCount() const {
    return static_cast<int>(_oneShots.size());
}

void AudioSource::GetOutputData(std::span<float> samples, int channel) const {
    if (IsPlaying()) {
        _voice->ReadRecent(samples, channel);
    } else {
        std::ranges::fill(samples, 0.0f);
    }
}

void AudioSource::GetSpectrumData(std::span<float> bands, int channel, FFTWindow window) const {
    // Twice as many samples as bands: 512 bands are worked out from 1024 samples.
    std::vector<float> samples(bands.size() * 2);
    GetOutputData(samples, channel);
    ComputeSpectrum(samples, window, bands);
}

bool AudioSource::Advance(const SceneObject* ears, const std::shared_ptr<SoundDevice>& device) {
    const Vector3 here = Object().Position();
    if (!CurrentVoice()) Stop();
    if (IsPlaying()) {
        Mix mix = MixAt(here, ears, 1, 1);
        mix.loop = loop;
        // The voice has ended. Stopping discards it, so PlayTime gives 0 and the next Play starts
        // afresh.
        if (!_voice->Advance(mix, device)) Stop();
    }
    // One-shots keep their own clip and are not touched by Pause or a change of `clip`. Without a
    // place of their own they follow the object.
    std::erase_if(_oneShots, [&](const OneShot& shot) {
        return !shot.voice->Advance(MixAt(shot.position.value_or(here), ears, shot.volume, shot.pitch), device);
    });
    return IsPlaying() || !_oneShots.empty();
}

Mix AudioSource::MixAt(Vector3 position, const SceneObject* ears, float volumeScale, float pitchScale) const {
    constexpr float lowestPitch = 0.01f;
    constexpr float highestPitch = 8;
    const float wanted = pitch * pitchScale;
    // The comparison is put this way round so that a NaN pitch also gets the lowest value, as do 0
    // and negative ones. A wanted pitch of 10 becomes 8.
    Mix mix{mute ? 0 : Clamp01(volume * volumeScale),
            wanted > lowestPitch ? std::min(wanted, highestPitch) : lowestPitch};
    if (!spatial || !ears) return mix;

    const Vector3 offset = ears->DirectionToLocal(position - ears->Position());
    const float distance = glm::length(offset);
    mix.direction = Normalized(offset);
    if (distance <= minDistance) return mix;
    if (rolloff == Rolloff::Linear) {
        // With distances of 5 and 100, a source 52.5 away is halfway and gets half the gain.
        mix.gain *= InverseLerp(maxDistance, minDistance, distance);
    } else {
        // The second factor fades the inverse curve out over the outer half of the range, where it
        // alone would never reach zero. With distances of 5 and 100, the gain is 5/10 = 0.5 at 10,
        // and 5/75 * 0.5, about 0.033, at 75.
        mix.gain *= minDistance / distance * InverseLerp(maxDistance, maxDistance / 2, distance);
    }
    return mix;
}

} // namespace rz
