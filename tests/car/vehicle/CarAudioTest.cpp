/*
 * Listens to a car by looking through its audio sources for one that is playing a given clip.
 * Driving and handbrake tests follow the engine and skid clips, and the landing test watches
 * one-shot sounds under different settings.
 */
#include "car/vehicle/CarAudio.h"

#include "platform/input/VirtualInput.h"
#include "platform/sound/AudioClip.h"
#include "platform/sound/AudioSource.h"
#include "platform/templates/Template.h"
#include "support/ChassisTest.h"

namespace rz {
namespace {

class CarAudioTest : public ChassisTest {
protected:
    std::vector<Ref<AudioSource>> Sources() const { return car->Object().GetComponentsInChildren<AudioSource>(); }

    Ref<AudioSource> Playing(const CarAudio::Clip& clip) const {
        for (const auto& source : Sources()) {
            // A muted source counts as silent, and an empty reference means that the clip is not
            // heard.
            if (source->clip == clip && source->IsPlaying() && !source->mute) return source;
        }
        return {};
    }
};

TEST_F(CarAudioTest, TheEngineIdlesRevsAndFallsSilentUnderTheHandbrake) {
    Spawn();
    const auto clip = car->vAudio->engineClip = AudioClip::Load("EngineSounds/0.ogg");
    Run(0.5);
    EXPECT_NEAR(Playing(clip)->pitch, 1, 0.02f);
    car->Handbrake(true);
    Run(0.5);
    EXPECT_FALSE(Playing(clip));

    car->Handbrake(false);
    VirtualInput::SetAxis("Vertical", car, 1);
    Run(2.5);
    EXPECT_GT(Playing(clip)->pitch, 1.8f);
    EXPECT_FALSE(Playing(car->vAudio->clips.skid));
    Run(2);
    VirtualInput::SetAxis("Jump", car, 1);
    Run(0.5);
    EXPECT_TRUE(Playing(car->vAudio->clips.skid));
}

TEST_F(CarAudioTest, ALandingIsHeardOnlyWithBothSoundSettings) {
    Instantiate("Prefabs/Managers/AudioManager");
    for (const auto& [effects, hydraulics] : {std::pair(true, true), {true, false}, {false, true}}) {
        Settings().sfx.Set(effects);
        Settings().hydraulicSound.Set(hydraulics);
        for (const DanceMoves move : {DanceMoves::HOP_FRONT, DanceMoves::HOP_BACK}) {
            Spawn();
            car->Hop(move);
            // Lets the take-off pass first, so that a sound noticed in the next 0.8 s belongs to
            // the landing.
            Run(0.35);
            bool heard = false;
            // Checked throughout and remembered, because a one-shot may be over before the time is
            // up.
            Run(0.8, [&] { heard |= Sources().back()->OneShotCount() > 0; });
            EXPECT_EQ(heard, effects && hydraulics);
        }
    }
}

} // namespace
} // namespace rz
