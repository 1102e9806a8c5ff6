/*
 * Finds the player's mp3 files and makes them MusicManager's list. SearchMusic opens the loading
 * view, StartSearchingMusic resets the list and walks the music folder on a worker, and
 * FinishSearch takes the result, saves it and raises AnyChanged. The worker touches only its own
 * Walk; whatever concerns the manager or the view goes through PendingWork and first checks that
 * the manager is still the current one. GetAllFiles does the same walk at once, on the caller's
 * thread.
 */
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <unordered_set>

#include "app/dialogs/IDialogManager.h"
#include "app/navigation/LoadingView.h"
#include "audio/music/MusicManager.h"
#include "data/settings/ISettingsAssistant.h"
#include "platform/core/Log.h"
#include "platform/scene/Background.h"
#include "platform/translation/Translation.h"

namespace rz {
namespace {

namespace fs = std::filesystem;

// Deeper than any music library; it also ends a chain of links that keeps finding new names for one place.
constexpr int deepestFolder = 24;

// The size test comes first because the iterator would otherwise start before the name. "SONG.MP3"
// with ".mp3" compares its last 4 of 8 characters and matches.
bool EndsWithInAnyCase(std::string_view name, std::string_view ending) {
    if (name.size() < ending.size()) return false;
    return std::equal(ending.begin(), ending.end(), name.end() - static_cast<std::ptrdiff_t>(ending.size()),
                      [](char a, char b) { return std::tolower(a) == std::tolower(b); });
}

// One walk through a folder tree. `seen` holds resolved paths, and `found` grows in the order in
// which files are to be listed.
struct Walk {
    std::string ending;
    std::set<fs::path> seen;
    std::vector<std::string> found;
    std::function<void()> folderDone;

    void Folder(const fs::path& folder, int depth) {
        std::error_code error;
        const fs::path real = fs::canonical(folder, error);
        // The root has depth 0, so depth 24 is still read. The depth is tested before the insert,
        // so a folder refused as too deep is not marked as seen and can still be read by a shorter
        // way.
        if (error || depth > deepestFolder || !seen.insert(real).second) return;
        std::vector<fs::path> files;
        std::vector<fs::path> folders;
        for (fs::directory_iterator it(real, fs::directory_options::skip_permission_denied, error), end;
             !error && it != end; it.increment(error)) {
            // Separate from `error`, so that one entry whose kind cannot be read is passed over
            // without ending the loop.
            std::error_code kind;
            if (it->is_directory(kind)) {
                folders.push_back(it->path());
            } else if (it->is_regular_file(kind) && EndsWithInAnyCase(it->path().filename().string(), ending)) {
                files.push_back(it->path());
            }
        }
        // The iterator gives entries in no set order. Sorting makes the result repeatable, and
        // with it the choice FinishSearch makes between files of one name.
        std::ranges::sort(files);
        std::ranges::sort(folders);
        for (const fs::path& file : files) found.push_back(file.string());
        // After this folder's files and before its children, so the count that is reported already
        // includes them.
        if (folderDone) folderDone();
        for (const fs::path& child : folders) Folder(child, depth + 1);
    }
};

// "*.mp3" gives ".mp3"; a pattern without a leading star is used whole.
std::string PatternEnding(std::string_view pattern) {
    return std::string(pattern.starts_with('*') ? pattern.substr(1) : pattern);
}

// The folder named in the desktop's user-dirs file, as in XDG_MUSIC_DIR="$HOME/Music".
std::optional<Path> UserDirsMusic(const Path& home) {
    // An unset or empty variable means .config in the home folder. A file that cannot be opened
    // yields no lines, and so no folder.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::ifstream dirs((config && *config ? Path(config) : home / ".config") / "user-dirs.dirs");
    for (std::string line; std::getline(dirs, line);) {
        if (!line.starts_with("XDG_MUSIC_DIR=\"") || !line.ends_with('"')) continue;
        // The prefix takes 15 characters and the closing quote 1. For XDG_MUSIC_DIR="$HOME/Music",
        // 27 long, that leaves the 11 of $HOME/Music.
        std::string value = line.substr(15, line.size() - 16);
        // Drops "$HOME/" with its slash, because joining a path that starts with a slash would
        // discard `home`. A bare "$HOME" has 5 characters, hence the min.
        if (value.starts_with("$HOME")) value = (home / value.substr(std::min<size_t>(value.size(), 6))).string();
        if (Path(value).is_absolute()) return Path(value);
    }
    return std::nullopt;
}

} // namespace

// The environment wins, then the user-dirs file, then Music in the home folder. The result need
// not exist; a walk from a missing folder finds nothing.
Path MusicManager::MusicFolder() {
    if (const char* music = std::getenv("XDG_MUSIC_DIR"); music && *music) return music;
    const char* home = std::getenv("HOME");
    const Path homeFolder = home && *home ? Path(home) : fs::current_path();
    return UserDirsMusic(homeFolder).value_or(homeFolder / "Music");
}

std::vector<std::string> MusicManager::GetAllFiles(const Path& path, std::string_view searchPattern) {
    Walk walk{PatternEnding(searchPattern)};
    walk.Folder(path, 0);
    return std::move(walk.found);
}

void MusicManager::SearchMusic() {
    Dialogs().Open<LoadingView>();
    // Called by name, so renaming the method means changing this string too.
    Invoke("StartSearchingMusic", 0.5f);
}

// On a worker, so that a slow disk never holds a frame; the count of folders comes back as it grows.
void MusicManager::StartSearchingMusic() {
    // The category falls back and the list is emptied before the walk, so nothing points into a
    // list that is about to be refilled.
    currentCategory = MusicPlayerCategory::GAME_MUSIC;
    Settings().MusicPlayerCategory.Set(static_cast<int>(currentCategory));
    patchesToAudio.clear();
    counter = 0;
    const Path root = MusicFolder();
    Log::Info("Searching music in {}", root.string());
    // The worker may not touch a handle, so what it posts asks whether this is still the player.
    const auto alive = [this] { return ins.Get() == this; };
    RunOnWorker([this, alive, root, pending = PendingWork()] {
        Walk walk{".mp3"};
        walk.folderDone = [&] {
            // The count is copied on the worker, as `found` goes on growing while the message
            // waits.
            pending.Post([this, alive, count = walk.found.size()] {
                if (!alive()) return;
                ++counter;
                if (LoadingView::ins) {
                    LoadingView::ins->ShowWaitText(fmt::format("{}{}", Translate(" Finded audio files : "), count));
                }
            });
        };
        walk.Folder(root, 0);
        pending.Finish([this, alive, found = std::move(walk.found)]() mutable {
            if (alive()) FinishSearch(std::move(found));
        });
    });
}

// Appends to the list that StartSearchingMusic emptied. Of /a/Song.mp3 and /b/Song.mp3, both named
// Song, the one found first stays. The list is filled before the category is chosen from it, and
// AnyChanged comes last, so listeners see everything in place.
void MusicManager::FinishSearch(std::vector<std::string> found) {
    std::unordered_set<std::string> names;
    for (std::string& path : found) {
        if (names.insert(NormalizePatchText(path)).second) patchesToAudio.push_back(std::move(path));
    }
    currentCategory = patchesToAudio.empty() ? MusicPlayerCategory::GAME_MUSIC : MusicPlayerCategory::USER_MUSIC;
    Settings().MusicPlayerCategory.Set(static_cast<int>(currentCategory));
    Log::Info("Found {} music files", patchesToAudio.size());
    Dialogs().Close<LoadingView>();
    SavePathces();
    AnyChanged.Raise();
}

void MusicManager::SavePathces() {
    Settings().UserMusicPatches.Set(patchesToAudio);
}

} // namespace rz
