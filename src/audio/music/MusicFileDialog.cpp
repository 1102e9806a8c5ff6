/*
 * Browses folders on disk and plays the MP3 file the player picks. ShowFolder rebuilds the list on
 * the spot with the file names, then ReadTitles opens the files on a worker and fills in their
 * titles later. Each row links back to the dialog: a folder row opens its folder, and a file row
 * goes to Pick, which plays the file and closes. Each listing has a number, so that late titles do
 * not land in the rows of another folder.
 */
#include "audio/music/MusicFileDialog.h"

#include <algorithm>

#include "audio/music/MusicManager.h"
#include "platform/scene/Background.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/sound/AudioDecoder.h"
#include "platform/templates/Template.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Label.h"

namespace rz {
namespace {

namespace fs = std::filesystem;

constexpr size_t mostRows = 300;

bool IsMp3(const fs::path& file) {
    std::string ending = file.extension().string();
    // This lets "Song.MP3" pass as well. The lambda takes an unsigned char because tolower is
    // undefined for negative values.
    std::ranges::transform(ending, ending.begin(), [](unsigned char c) { return std::tolower(c); });
    return ending == ".mp3";
}

} // namespace

RZ_COMPONENT(MusicFileDialog);
RZ_COMPONENT(MusicFileRow);

void MusicFileDialog::OnOpen(const Params&) {
    ShowFolder(MusicManager::MusicFolder());
}

// Lists in one go: a folder that cannot be read shows as empty, and links are shown, not followed ahead of a tap.
void MusicFileDialog::ShowFolder(const Path& folder) {
    _folder = folder;
    folderText->SetText(folder.string());
    // The root is its own parent, so having a parent path is not enough to go up.
    upButton->SetActive(folder.has_parent_path() && folder.parent_path() != folder);
    for (SceneObject* row : rows->Children()) Destroy(*row);
    _files.clear();

    std::vector<fs::path> folders;
    std::vector<fs::path> files;
    std::error_code error;
    // Reading stops at 300 entries, folders and files together, in the order the system gives
    // them. Sorting comes afterwards, so a larger folder does not show its first 300 by name.
    for (fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, error), end;
         !error && it != end && folders.size() + files.size() < mostRows; it.increment(error)) {
        // An error of its own, so that an entry whose kind cannot be read is passed over and does
        // not end the loop.
        std::error_code kind;
        if (it->path().filename().string().starts_with('.')) continue;
        if (it->is_directory(kind)) {
            folders.push_back(it->path());
        } else if (it->is_regular_file(kind) && IsMp3(it->path())) {
            files.push_back(it->path());
        }
    }
    std::ranges::sort(folders);
    std::ranges::sort(files);
    const auto add = [this](const fs::path& path, bool isFolder) {
        SceneObject& row = Instantiate("Prefabs/Views/MusicFileRow", rows);
        const auto entry = row.GetComponent<MusicFileRow>();
        entry->dialog = this;
        entry->path = path.string();
        entry->isFolder = isFolder;
        row.GetComponentInChildren<Label>()->SetText(path.filename().string());
        // Hides the title label until a title has been read.
        entry->ShowTitle({});
        if (!isFolder) _files.push_back(entry);
        if (!isFolder) row.Child(row.ChildCount() - 1).SetActive(false);
        row.GetComponentInChildren<Icon>()->SetIcon(isFolder ? "folder" : "music_note");
    };
    for (const fs::path& path : folders) add(path, true);
    for (const fs::path& path : files) add(path, false);
    emptyNote->SetActive(folders.empty() && files.empty());
    ReadTitles();
}

void MusicFileDialog::ReadTitles() {
    std::vector<std::string> paths;
    paths.reserve(_files.size());
    for (const auto& row : _files) paths.push_back(row->path);
    // The worker gets its own copy of the paths and touches no row.
    const auto read = [paths] {
        std::vector<std::string> titles;
        titles.reserve(paths.size());
        for (const std::string& path : paths) {
            try {
                titles.push_back(AudioDecoder(path, nullptr).Title());
            } catch (const std::exception&) {
                // A file that cannot be read still adds an empty title, which keeps the titles in
                // step with _files.
                titles.emplace_back();
            }
        }
        return titles;
    };
    const auto show = [this, listing = ++_listing](const std::vector<std::string>& titles) {
        // If listing 3 is opened while the titles of 2 are still being read, 2 no longer matches
        // and they are dropped.
        if (listing != _listing) return;
        for (size_t i = 0; i < titles.size() && i < _files.size(); ++i) {
            if (_files[i]) _files[i]->ShowTitle(titles[i]);
        }
    };
    RunInBackground(this, read, show);
}

void MusicFileRow::ShowTitle(const std::string& title) {
    titleText->SetText(title);
    titleText->Object().SetActive(!title.empty());
}

void MusicFileDialog::Up() {
    ShowFolder(_folder.parent_path());
}

void MusicFileDialog::Pick(const Path& file) {
    MusicManager::ins->PlayFile(file.string());
    Close();
}

void MusicFileRow::Click() {
    if (!dialog) return;
    if (isFolder) return dialog->ShowFolder(path);
    dialog->Pick(path);
}

} // namespace rz
