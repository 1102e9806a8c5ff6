#pragma once

#include "platform/core/Files.h"
#include "platform/scene/Component.h"

namespace rz {

class AudioClip;
class AudioSource;

BOOST_DEFINE_ENUM_CLASS(MusicPlayerCategory, NONE, GAME_MUSIC, USER_MUSIC);

// The music player: one source that plays the built-in tracks of the bundles or the player's own files. It lasts
// across scenes, so that the track chosen in the garage plays on in the dance. Every change of playback raises
// AnyChanged. The search of the player's files is in MusicSearch.cpp.
class MusicManager : public Component {
public:
    static inline Ref<MusicManager> ins;

    Ref<AudioSource> source;
    // Addresses under Bundles/Music, in play order.
    std::vector<std::string> gameMusicPatches;
    // Full paths of the player's files, none two of one name.
    std::vector<std::string> patchesToAudio;
    int playedTrackIndex = 0;
    MusicPlayerCategory currentCategory = MusicPlayerCategory::GAME_MUSIC;
    // Also while a track loads.
    bool isPaused = false;
    Event<> AnyChanged;
    // The folders that the search has been through.
    int counter = 0;

    void PlayMusic(int id);
    void PlayMusic(std::shared_ptr<AudioClip> clip);
    void PlayNext();
    void PlayPrevious();
    void PlayRandomTrack();
    void Pause();
    // Resumes a paused track; starts the current one again when it is playing, has ended or was never loaded.
    void PlayUnpause();
    void RestartSong();

    bool IsPlaying() const;
    bool HasTrack() const;
    std::string CurrentTrackName() const;
    std::string CurrentTrackTitle() const;
    std::string CurrentTrackArtist() const;
    float PlayedTime() const;
    float PlayedTrackFloatLenght() const;
    // "02:05".
    std::string TrackCurrentTime() const;
    std::string PlayedTrackLenght() const;

    // Plays a file that the player picked by hand, which joins the player's list.
    void PlayFile(const std::string& path);

    // Behind the loading view; the list and the category change only at its end.
    void SearchMusic();
    void StartSearchingMusic();
    // The files under `path` whose names end in `searchPattern`'s ending, in any case, the folder's own first.
    // Unreadable folders give nothing, and a folder reached twice through links is read once.
    static std::vector<std::string> GetAllFiles(const Path& path, std::string_view searchPattern);
    void SavePathces();
    // The part after the last "/", without any ".mp3".
    static std::string NormalizePatchText(std::string_view path);
    // The player's music folder, where the search and the picker start.
    static Path MusicFolder();

    void OnCreate() override;
    void OnStart() override;

private:
    void LoadFile(int id);
    void FinishSearch(std::vector<std::string> found);

    // Tells a load that a later one has overtaken it.
    int _loading = 0;

    BOOST_DESCRIBE_CLASS(MusicManager, (Component),
                         (source, gameMusicPatches, patchesToAudio, playedTrackIndex, currentCategory, isPaused,
                          counter, PlayNext, PlayPrevious, PlayRandomTrack, Pause, PlayUnpause, RestartSong,
                          SearchMusic, StartSearchingMusic),
                         (), ())
};

} // namespace rz
