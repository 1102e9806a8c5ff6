#pragma once

#include "platform/scene/Component.h"

namespace rz {

class AudioClip;

// Holds the sound effects and plays them, each on an object of its own. It lasts for the whole run.
class AudioManager : public Component {
public:
    using Clip = std::shared_ptr<AudioClip>;

    static inline Ref<AudioManager> ins;

    Clip sfxButtonClick;
    Clip sfxMoney;
    Clip sfxHydraulicUp;
    Clip sfxHydraulicBack;
    Clip sfxCardFlip;
    Clip sfxLevelUp;
    Clip sfxHandbrake;
    Clip sfxJumpMetalBam;
    float bumpMetalMinVolume = 0.1f;
    float bumpMetalMaxVolume = 0.7f;

    bool isEnabledSfx = true;
    // The names of the clips that may not start again yet.
    std::vector<std::string> playedSound;

    // Plays one of its own clips, as in Play(&AudioManager::sfxMoney). Silent while there is no manager.
    static void Play(Clip AudioManager::* effect, bool blockMultiplePlaying = false, float pitch = 1);

    // Silent while effects are switched off, or while a blocking play of the clip lasts and this one blocks too.
    static void CreatePlayAudioObject(const Clip& aClip, bool blockMultiplePlaying, float pitch, float soundVolume);
    // Plays whatever the switch and the blocks say.
    static void CreatePlayAudioObject(const Clip& aClip, float vol, float pitch);

    void OnCreate() override;
    void OnStart() override;

private:
    static void CreateAndPlayAudioObject(const Clip& aClip, float vol, float pitch);

    BOOST_DESCRIBE_CLASS(AudioManager, (Component),
                         (sfxButtonClick, sfxMoney, sfxHydraulicUp, sfxHydraulicBack, sfxCardFlip, sfxLevelUp,
                          sfxHandbrake, sfxJumpMetalBam, bumpMetalMinVolume, bumpMetalMaxVolume, isEnabledSfx,
                          playedSound),
                         (), ())
};

} // namespace rz
