#pragma once

#include <optional>

#include "platform/scene/Component.h"
#include "platform/sound/Spectrum.h"

namespace rz {

class AudioClip;
class SoundDevice;
class Voice;
struct Mix;

// Inverse: full at minDistance, half at twice that. Linear: full at minDistance. Both are silent from maxDistance.
enum class Rolloff { Inverse, Linear };
BOOST_DESCRIBE_ENUM(Rolloff, Inverse, Linear)

// Plays a clip, whatever the time scale, and whether or not there is a sound card. The public members may be changed
// at any time; changing the clip stops the old one. Disabling the source stops all that it plays.
class AudioSource : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool mute = false;
    bool loop = false;
    // Plays whenever it is enabled.
    bool playOnAwake = false;
    // Heard from its object's place. Only a mono clip is panned.
    bool spatial = false;
    Rolloff rolloff = Rolloff::Inverse;
    float minDistance = 5;
    float maxDistance = 100;

    // From the beginning, or from where a stopped source was set to. Does nothing without a clip or while disabled.
    void Play();
    void Pause();
    // Resumes a paused source only.
    void UnPause();
    void Stop();
    bool IsPlaying() const { return CurrentVoice() && _state == State::Playing; }

    // The position in the clip, in seconds; 0 once it has ended.
    float PlayTime() const;
    void Seek(float seconds);

    // Plays a clip over whatever else is playing, scaled by the source's volume and pitch. A spatial source may name
    // another place for it.
    void PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale = 1, float pitchScale = 1,
                     std::optional<Vector3> position = {});
    int OneShotCount() const;

    // The latest samples of `clip` at the output rate, before volume and distance. Zeros unless it is playing.
    void GetOutputData(std::span<float> samples, int channel) const;
    // See ComputeSpectrum.
    void GetSpectrumData(std::span<float> bands, int channel, FFTWindow window) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Mixer;
    enum class State { Stopped, Playing, Paused };
    struct OneShot;

    Voice* CurrentVoice() const;
    // False once nothing sounds.
    bool Advance(const SceneObject* ears, const std::shared_ptr<SoundDevice>& device);
    Mix MixAt(Vector3 position, const SceneObject* ears, float volumeScale, float pitchScale) const;

    std::unique_ptr<Voice> _voice;
    State _state = State::Stopped;
    std::vector<OneShot> _oneShots;

    BOOST_DESCRIBE_CLASS(AudioSource, (Component),
                         (clip, volume, pitch, mute, loop, playOnAwake, spatial, rolloff, minDistance, maxDistance,
                          Play, Stop),
                         (), ())
};

} // namespace rz
