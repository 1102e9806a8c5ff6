/*
 * Checks how the music player names and finds its files and how it moves between, pauses and
 * restarts tracks. The name and search tests call static functions and need no scene, while the
 * playback tests build a player over three generated files. A track does not start within the call
 * that asks for it, so the tests wait with RunUntil before they look at the player.
 */
#include <filesystem>

#include "audio/music/MusicManager.h"
#include "content/sound/Encode.h"
#include "platform/sound/AudioClip.h"
#include "platform/sound/AudioSource.h"
#include "support/EngineTest.h"

namespace rz {
namespace {

namespace fs = std::filesystem;

TEST(MusicManagerNames, TheNameIsTheLastPartWithoutAnyLowerCaseMp3) {
    EXPECT_EQ(MusicManager::NormalizePatchText("/music/Crates/Street Tape.mp3"), "Street Tape");
    EXPECT_EQ(MusicManager::NormalizePatchText("/music/Loud.MP3"), "Loud.MP3");
    // The ending is removed wherever it occurs, not just at the end of the name.
    EXPECT_EQ(MusicManager::NormalizePatchText("/music/a.mp3 b.mp3"), "a b");
    EXPECT_EQ(MusicManager::NormalizePatchText("Plain.mp3"), "Plain");
}

TEST(MusicManagerSearch, FindsEveryTrackOnceThroughLinksAndPastWhatItCannotRead) {
    TemporaryFolder music;
    fs::create_directories(music / "b/deep");
    fs::create_directories(music / "a");
    for (const char* file : {"top.mp3", "a/one.mp3", "b/two.MP3", "b/deep/three.mp3", "b/notes.txt"}) {
        Files::Write(music / file, "x");
    }
    // This link leads back to the top folder. A search that follows links without remembering
    // visited folders would list the same files again and descend without end.
    fs::create_directory_symlink(music.Location(), music / "b/deep/up");
    // A link without a target must be passed over and not stop the search.
    fs::create_directory_symlink(music / "nowhere", music / "dangling");
    // The order matters: a folder's own files come before those of its subfolders, and "a" before
    // "b". The pattern ignores case, so two.MP3 is found, and notes.txt is left out.
    const std::vector<std::string> expected = {(music / "top.mp3").string(), (music / "a/one.mp3").string(),
                                               (music / "b/two.MP3").string(), (music / "b/deep/three.mp3").string()};
    EXPECT_EQ(MusicManager::GetAllFiles(music.Location(), "*.mp3"), expected);
    EXPECT_TRUE(MusicManager::GetAllFiles(music / "missing", "*.mp3").empty());
}

class MusicManagerTest : public EngineTest {
protected:
    MusicManagerTest() {
        music = Build("<AudioSource component='MusicManager' source='#' currentCategory='USER_MUSIC'/>")
                    .GetComponent<MusicManager>();
        for (const char* name : {"First.wav", "Second.wav", "Third.wav"}) {
            const Path file = resourceFolder / name;
            // 8000 * 3 samples at 8000 per second make 3 seconds, the source of the "00:03"
            // expected below.
            content::EncodeSound(file, {std::vector(8000 * 3, 0.1f)}, 8000);
            music->patchesToAudio.push_back(file.string());
        }
        music->AnyChanged.Subscribe(music, [this] { ++changes; });
    }

    void PlayAndWait(int id) {
        // The id is an index into patchesToAudio. A failed assertion below leaves only this
        // helper, not the test that called it.
        music->PlayMusic(id);
        ASSERT_TRUE(RunUntil([&] { return music->IsPlaying(); }));
    }

    Ref<MusicManager> music;
    int changes = 0;
};

TEST_F(MusicManagerTest, NextAndPreviousGoRoundTheList) {
    PlayAndWait(2);
    EXPECT_EQ(music->CurrentTrackName(), "Third.wav");
    // Playback began at the last index, 2, so the next track is 0, and going back from there
    // returns to 2.
    music->PlayNext();
    ASSERT_TRUE(RunUntil([&] { return music->CurrentTrackName() == "First.wav"; }));
    EXPECT_EQ(music->playedTrackIndex, 0);
    music->PlayPrevious();
    ASSERT_TRUE(RunUntil([&] { return music->CurrentTrackName() == "Third.wav"; }));
    EXPECT_EQ(music->PlayedTrackLenght(), "00:03");
    EXPECT_GT(changes, 4);

    // In this category, going back from index 0 gives -1 and does not wrap to the last of the
    // three user files.
    music->currentCategory = MusicPlayerCategory::GAME_MUSIC;
    music->playedTrackIndex = 0;
    music->PlayPrevious();
    EXPECT_EQ(music->playedTrackIndex, -1);
}

TEST_F(MusicManagerTest, ResumeContinuesAPauseAndStartsAgainWhatPlaysOrHasEnded) {
    PlayAndWait(0);
    RunSeconds(1);
    music->Pause();
    EXPECT_TRUE(music->isPaused);
    RunSeconds(1);
    // Read after a second of pause, this must still show about one second played. The check
    // against 0.9 rules out a pause that loses the position.
    const float paused = music->PlayedTime();
    music->PlayUnpause();
    RunFrames(1);
    EXPECT_NEAR(music->PlayedTime(), paused, 0.05f);
    EXPECT_GT(paused, 0.9f);

    // On a track that is already playing the same call starts it from the beginning, so the time
    // drops below 0.2.
    music->PlayUnpause();
    ASSERT_TRUE(RunUntil([&] { return music->IsPlaying() && music->PlayedTime() < 0.2f; }));

    // The 4-second limit leaves room for the 3-second track to play out.
    ASSERT_TRUE(RunUntil([&] { return !music->IsPlaying(); }, 4));
    EXPECT_EQ(music->TrackCurrentTime(), "00:00");
    music->PlayUnpause();
    ASSERT_TRUE(RunUntil([&] { return music->IsPlaying(); }));
}

TEST_F(MusicManagerTest, AFileThatIsGoneOrEmptyPlaysNothing) {
    Files::Write(resourceFolder / "Empty.mp3", "");
    // Replaces the three generated files with one path that does not exist and one file of zero
    // bytes.
    music->patchesToAudio = {(resourceFolder / "Gone.mp3").string(), (resourceFolder / "Empty.mp3").string()};
    for (int id : {0, 1}) {
        music->PlayMusic(id);
        RunSeconds(0.5);
        EXPECT_FALSE(music->HasTrack());
    }
    EXPECT_THAT(TakeLog(), testing::Contains(testing::HasSubstr("cannot be played")));

    // With no files to choose from, a random pick must leave the player without a track.
    music->patchesToAudio.clear();
    music->PlayRandomTrack();
    RunSeconds(0.2);
    EXPECT_FALSE(music->HasTrack());
}

} // namespace
} // namespace rz
