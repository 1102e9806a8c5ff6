/*
 * Plays clips through a music player and records the playback time whenever the detector raises
 * SpawnElement. One test uses a steady artificial sound, and the other compares the beats of the
 * bundled tracks with the kick notes in their scores. Nothing is recorded before Listen
 * subscribes, and a clip must be assigned before Play is called.
 */
#include <algorithm>

#include "audio/music/MusicManager.h"
#include "audio/visualisers/MusicalItemsSpawnManager.h"
#include "content/sound/Encode.h"
#include "content/sound/music/Score.h"
#include "platform/assets/Resources.h"
#include "platform/sound/AudioClip.h"
#include "platform/sound/AudioSource.h"
#include "support/EngineTest.h"

namespace rz {
namespace {

class BeatDetectorTest : public EngineTest {
protected:
    BeatDetectorTest() {
        SceneObject& player = Build("<AudioSource component='MusicManager MusicalItemsSpawnManager' source='#'/>");
        source = player.GetComponent<AudioSource>();
        detector = player.GetComponent<MusicalItemsSpawnManager>();
    }

    void Listen() {
        detector->SpawnElement.Subscribe(detector, [this] { beats.push_back(source->PlayTime()); });
    }

    Ref<AudioSource> source;
    Ref<MusicalItemsSpawnManager> detector;
    std::vector<float> beats;
};

TEST_F(BeatDetectorTest, ALoudPassageBeatsAtTheDelayWhileItPlaysAndSomeoneListens) {
    // 40000 samples at 8000 per second last 5 seconds, so the clip does not end within the 1.9
    // seconds it plays.
    content::EncodeSound(resourceFolder / "Loud.wav", {std::vector(40000, 0.3f)}, 8000);
    source->clip = AudioClip::Load("Loud.wav");
    source->Play();
    RunSeconds(0.3);
    Listen();
    RunSeconds(1.6);
    source->Pause();
    RunSeconds(2);
    // Listening starts at 0.3, which gives the first beat at once; others follow every 0.7
    // seconds. The pause comes at about 1.9, before the next would be due at 2.4, and none may
    // follow during it.
    EXPECT_THAT(beats, testing::Pointwise(testing::FloatNear(0.04f), {0.3f, 1.0f, 1.7f}));
}

TEST_F(BeatDetectorTest, EveryTrackBeatsOnItsKicks) {
    const Markup band = content::ReadMarkup("assets/music/Band.xml");
    const auto addresses = Resources::List("Bundles/Music");
    ASSERT_GE(addresses.size(), 4);
    Listen();
    for (const std::string& address : addresses) {
        SCOPED_TRACE(address);
        source->clip = AudioClip::Load(address);
        EXPECT_EQ(source->clip->title, source->clip->name);
        EXPECT_GE(source->clip->Length(), 120);
        // The fixture keeps one list for all tracks, so beats of the previous one must go before
        // playback starts.
        beats.clear();
        source->Play();
        // The time limit turns a track that never stops into a failure instead of an endless wait.
        ASSERT_TRUE(RunUntil([&] { return !source->IsPlaying(); }, source->clip->Length() + 1));
        // At least 40 beats a minute: a track of 120 seconds needs 80.
        EXPECT_GE(beats.size() * 60 / source->clip->Length(), 40);

        const auto score =
            content::Score::Read(content::ReadMarkup("assets/music/scores/" + source->clip->name + ".xml"), band);
        // The first track flagged isBeat supplies the kicks, so each score needs one.
        const auto& kicks = std::ranges::find(score.tracks, true, &content::Score::Track::isBeat)->notes;
        const auto onKicks = std::ranges::count_if(beats, [&](float beat) {
            return std::ranges::any_of(kicks, [&](const auto& kick) {
                const double late = beat - score.SecondsAt(kick.step);
                // A beat may trail its kick by less than 0.15 seconds but may not come before it,
                // since the detector reacts to sound already played.
                return late >= 0 && late < 0.15;
            });
        });
        EXPECT_GE(onKicks, 0.95 * beats.size());
    }
}

} // namespace
} // namespace rz
