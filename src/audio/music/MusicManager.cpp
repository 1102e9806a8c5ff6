/*
 * Plays one track at a time from one of two lists, the game's own music or the player's files.
 * PlayMusic with an index stores it and starts a load, and the loaded clip comes back to the other
 * PlayMusic, which starts the source. Loads finish later, so each takes a number from _loading and
 * only the newest may play. Changes of playback raise AnyChanged, on which the views redraw
 * themselves from the getters. Without a clip the names are empty and the times zero.
 */
#include "audio/music/MusicManager.h"

#include <algorithm>

#include "app/bundles/BundlesBootstraper.h"
#include "app/locators/ManagerLocator.h"
#include "data/settings/ISettingsAssistant.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/Background.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/sound/AudioClip.h"
#include "platform/sound/AudioSource.h"

namespace rz {
namespace {

std::string MinutesAndSeconds(int seconds) {
    // Negative time counts as zero. 125 seconds give "02:05" and 3725 give "62:05", as hours are
    // not split off.
    seconds = std::max(seconds, 0);
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

} // namespace

RZ_COMPONENT(MusicManager);

void MusicManager::OnCreate() {
    if (!ClaimSingleton(ins)) return;
    Object().KeepAcrossScenes();
}

void MusicManager::OnStart() {
    // A bare engine, as in a test, keeps no settings.
    if (!ManagerLocator::Find<ISettingsAssistant>()) return;
    patchesToAudio = Settings().UserMusicPatches.Get();
    // The player's own category is restored only when it has files to play.
    if (Settings().MusicPlayerCategory.Get() == static_cast<int>(MusicPlayerCategory::USER_MUSIC) &&
        !patchesToAudio.empty()) {
        currentCategory = MusicPlayerCategory::USER_MUSIC;
    }
}

void MusicManager::PlayMusic(int id) {
    isPaused = false;
    // Stored even when the index lies outside the list, in which case nothing is loaded.
    playedTrackIndex = id;
    if (currentCategory == MusicPlayerCategory::USER_MUSIC) {
        LoadFile(id);
    } else if (id >= 0 && id < std::ssize(gameMusicPatches)) {
        const int load = ++_loading;
        BundlesBootstraper::ins->LoadMusic(this, gameMusicPatches[id], [this, load](std::shared_ptr<AudioClip> clip) {
            // If another track is chosen while this one loads, _loading has moved on and the older
            // clip is dropped.
            if (load == _loading) PlayMusic(std::move(clip));
        });
    }
    // Raised before the clip has to be there, so that a list can mark the new index at once; the
    // clip's start raises it again.
    AnyChanged.Raise();
}

void MusicManager::LoadFile(int id) {
    if (id < 0 || id >= std::ssize(patchesToAudio)) return;
    const int load = ++_loading;
    const Path file = patchesToAudio[id];
    const auto play = [this, load](std::shared_ptr<AudioClip> clip) {
        if (load != _loading) return;
        clip->name = NormalizePatchText(clip->name);
        PlayMusic(std::move(clip));
    };
    // A file that has gone or does not decode is the player's business, not a fault of the game.
    const auto failed = [](const std::string& reason) { Log::Warning("The music file cannot be played: {}", reason); };
    RunInBackground(
        this,
        [file] {
            auto clip = AudioClip::LoadFile(file);
            // A file without frames goes the same way as one that does not decode, and the source
            // keeps the clip it had.
            if (clip->Format().frames <= 0) throw Error("{} holds no sound", file.string());
            clip->name = file.filename().string();
            return clip;
        },
        play, failed);
}

void MusicManager::PlayMusic(std::shared_ptr<AudioClip> clip) {
    isPaused = false;
    source->clip = std::move(clip);
    source->Play();
    AnyChanged.Raise();
}

void MusicManager::PlayFile(const std::string& path) {
    currentCategory = MusicPlayerCategory::USER_MUSIC;
    auto known = std::ranges::find(patchesToAudio, path);
    // A path already listed is not added twice. The result of insert is used because growing the
    // vector invalidates older iterators.
    if (known == patchesToAudio.end()) known = patchesToAudio.insert(patchesToAudio.end(), path);
    PlayMusic(static_cast<int>(known - patchesToAudio.begin()));
}

void MusicManager::PlayNext() {
    isPaused = false;
    ++playedTrackIndex;
    // With three files, index 2 steps to 3 and wraps to 0.
    if (currentCategory == MusicPlayerCategory::USER_MUSIC && playedTrackIndex >= std::ssize(patchesToAudio)) {
        playedTrackIndex = 0;
    }
    if (currentCategory == MusicPlayerCategory::GAME_MUSIC && playedTrackIndex >= std::ssize(gameMusicPatches)) {
        playedTrackIndex = 0;
    }
    PlayMusic(playedTrackIndex);
}

void MusicManager::PlayPrevious() {
    isPaused = false;
    if (--playedTrackIndex < 0) {
        if (currentCategory == MusicPlayerCategory::USER_MUSIC) {
            // Going back from 0 leads to the last file; an empty list gives -1, which loads
            // nothing.
            playedTrackIndex = static_cast<int>(patchesToAudio.size()) - 1;
        }
        if (currentCategory == MusicPlayerCategory::GAME_MUSIC) {
            playedTrackIndex = static_cast<int>(gameMusicPatches.size()) - 1;
        }
    }
    PlayMusic(playedTrackIndex);
}

void MusicManager::PlayRandomTrack() {
    if (currentCategory == MusicPlayerCategory::GAME_MUSIC) {
        return PlayMusic(Random::Range(0, static_cast<int>(gameMusicPatches.size())));
    }
    if (patchesToAudio.empty()) return;
    PlayMusic(Random::Range(0, static_cast<int>(patchesToAudio.size())));
}

void MusicManager::Pause() {
    isPaused = true;
    source->Pause();
    AnyChanged.Raise();
}

void MusicManager::PlayUnpause() {
    // Worked out before isPaused is cleared, as it depends on it. Only a paused clip goes on from
    // where it stopped; otherwise the track at the stored index is loaded anew.
    const bool resumable = HasTrack() && isPaused && !IsPlaying();
    isPaused = false;
    Log::Info("Unpause");
    if (resumable) {
        source->UnPause();
    } else {
        PlayMusic(playedTrackIndex);
    }
    AnyChanged.Raise();
}

void MusicManager::RestartSong() {
    isPaused = false;
    source->Stop();
    source->Seek(0);
    source->Play();
    AnyChanged.Raise();
}

bool MusicManager::IsPlaying() const {
    return source && source->IsPlaying();
}

bool MusicManager::HasTrack() const {
    return source && source->clip;
}

std::string MusicManager::CurrentTrackName() const {
    return HasTrack() ? source->clip->name : std::string();
}

std::string MusicManager::CurrentTrackTitle() const {
    if (!HasTrack()) return {};
    return source->clip->title.empty() ? source->clip->name : source->clip->title;
}

std::string MusicManager::CurrentTrackArtist() const {
    return HasTrack() ? source->clip->artist : std::string();
}

float MusicManager::PlayedTime() const {
    return HasTrack() ? source->PlayTime() : 0;
}

float MusicManager::PlayedTrackFloatLenght() const {
    return HasTrack() ? source->clip->Length() : 0;
}

std::string MusicManager::TrackCurrentTime() const {
    return MinutesAndSeconds(static_cast<int>(PlayedTime()));
}

std::string MusicManager::PlayedTrackLenght() const {
    // Rounded to milliseconds first and then cut to whole seconds: 59.9996 counts as 60, but 59.9
    // as 59.
    return MinutesAndSeconds(static_cast<int>(std::lround(PlayedTrackFloatLenght() * 1000) / 1000));
}

std::string MusicManager::NormalizePatchText(std::string_view path) {
    // Without a slash rfind gives npos, and adding 1 wraps it to 0, so the whole text is kept.
    std::string name(path.substr(path.rfind('/') + 1));
    // Takes out every ".mp3", so "Song.mp3.mp3" becomes "Song", while an ending in capitals stays.
    for (size_t at; (at = name.find(".mp3")) != std::string::npos;) name.erase(at, 4);
    return name;
}

} // namespace rz
