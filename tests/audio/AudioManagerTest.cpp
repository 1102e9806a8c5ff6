/*
 * Checks the sound manager by counting the effect objects in the scene while clips play. The
 * fixture instantiates the manager and runs a frame before each test body, so that
 * AudioManager::ins is ready for use. Playing a clip adds an AudioObject with its own source,
 * which disappears when the clip's time is up, and a blocking call is refused while the same clip
 * still sounds.
 */
#include "audio/AudioManager.h"
#include "audio/effects/AudioObject.h"
#include "platform/scene/Scenes.h"
#include "platform/sound/AudioClip.h"
#include "platform/sound/AudioSource.h"
#include "platform/templates/Template.h"
#include "platform/ui/Button.h"
#include "support/GameTest.h"

namespace rz {
namespace {

class AudioManagerTest : public GameTest {
protected:
    AudioManagerTest() {
        Instantiate("Prefabs/Managers/AudioManager");
        RunFrames(1);
    }

    // The clip is named by a pointer to member, so the helper needs no manager object of its own.
    // The last argument is the pitch.
    static void Pump(bool blocking) { AudioManager::Play(&AudioManager::sfxHydraulicUp, blocking, 0.7f); }
    static size_t Sounding() { return Scenes::FindComponents<AudioObject>().size(); }
};

TEST_F(AudioManagerTest, ABlockingClipPlaysOnceForItsOwnLength) {
    Pump(true);
    RunSeconds(AudioManager::ins->sfxHydraulicUp->Length() - 0.05);
    Pump(true);
    ASSERT_EQ(Sounding(), 1);
    const auto effect = Scenes::FindComponent<AudioObject>()->GetComponent<AudioSource>();
    EXPECT_TRUE(effect->IsPlaying());
    EXPECT_EQ(effect->pitch, 0.7f);

    // This passes the clip's length by 0.05 seconds. The length counts without regard to the pitch
    // of 0.7, which would otherwise stretch the sound, and both the object and the block end with
    // it.
    RunSeconds(0.1);
    EXPECT_EQ(Sounding(), 0);
    Pump(true);
    // A call that does not block is not held back by the clip already playing, so two sound
    // together.
    Pump(false);
    EXPECT_EQ(Sounding(), 2);
}

TEST_F(AudioManagerTest, StartsWithTheStoredSwitch) {
    // The switch is stored before the manager is replaced, because the test is about what a new
    // one reads at its start.
    Settings().sfx.Set(false);
    Destroy(AudioManager::ins->Object());
    RunFrames(1);
    Instantiate("Prefabs/Managers/AudioManager");
    RunFrames(1);
    Pump(true);
    EXPECT_EQ(Sounding(), 0);
    // A silenced clip must not be remembered as playing, or it would block later calls.
    EXPECT_THAT(AudioManager::ins->playedSound, testing::IsEmpty());
}

TEST_F(AudioManagerTest, AButtonClicksAndMoneyRings) {
    Build("<Canvas><Button text='Buy'/></Canvas>").GetComponentInChildren<Button>()->OnPointerClick({});
    Settings().Gold.Set(5);
    std::vector<std::string> names;
    // The music player's source is silent.
    for (const auto& source : Scenes::FindComponents<AudioSource>()) {
        if (source->clip) names.push_back(source->clip->name);
    }
    EXPECT_THAT(names, testing::ElementsAre("ButtonClick", "Money"));
}

TEST_F(AudioManagerTest, AChangeOfSceneLiftsTheBlock) {
    // The next scene brings a manager of its own; the first must survive the load and remain the
    // only one.
    AddResource("Next.xml", "<Scene><Include src='Prefabs/Managers/AudioManager'/></Scene>");
    const Ref<AudioManager> first = AudioManager::ins;
    Pump(true);
    Scenes::Load("Next");
    RunFrames(4);
    // The effect does not outlive its scene, so the manager must also forget that it was playing,
    // or the call below would be blocked.
    ASSERT_EQ(Sounding(), 0);
    EXPECT_THAT(Scenes::FindComponents<AudioManager>(), testing::ElementsAre(first));
    Pump(true);
    EXPECT_EQ(Sounding(), 1);
}

TEST_F(AudioManagerTest, TheTramRingsEveryTwoToFourSeconds) {
    const auto source =
        Build("<AudioSource clip='Sounds/Tram.ogg' component='TramSound' source='#'/>").GetComponent<AudioSource>();
    std::set<long> gaps;
    for (int frame = 0, last = 0; frame < 60 * 60; ++frame) {
        RunFrames(1);
        // Only a frame in which a ring has just begun is kept: 0.02 seconds is little more than
        // one frame. Skipping the first five frames leaves out a ring at the very start, so the
        // first gap is measured from frame 0.
        if (frame < 5 || !source->IsPlaying() || source->PlayTime() > 0.02f) continue;
        // exchange returns the frame of the previous ring and stores this one; a distance of 120
        // frames gives 2 seconds.
        gaps.insert(std::lround((frame - std::exchange(last, frame)) / 60.0));
    }
    EXPECT_THAT(gaps, testing::ElementsAre(2, 3, 4));
}

} // namespace
} // namespace rz
