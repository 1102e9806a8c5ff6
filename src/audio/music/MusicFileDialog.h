#pragma once

#include "app/dialogs/BaseDialog.h"
#include "platform/core/Files.h"

namespace rz {

class Label;
class MusicFileRow;

// Our own file picker: the folders and the MP3 files of one folder, from the player's music folder down.
class MusicFileDialog : public BasePopUpDialog {
public:
    void OnOpen(const Params& param) override;

    void ShowFolder(const Path& folder);
    void Up();
    void Pick(const Path& file);

private:
    // From the files' tags, on a worker, as the folder is shown.
    void ReadTitles();

    Ref<Label> folderText;
    Ref<SceneObject> rows;
    Ref<SceneObject> emptyNote;
    Ref<SceneObject> upButton;
    Path _folder;
    std::vector<Ref<MusicFileRow>> _files;
    // Tells the titles of a folder that was left from those of the one shown.
    int _listing = 0;

    BOOST_DESCRIBE_CLASS(MusicFileDialog, (BasePopUpDialog), (Up), (), (folderText, rows, emptyNote, upButton))
};

// A folder or a file of the picker.
class MusicFileRow : public Component {
public:
    void Click();

    void ShowTitle(const std::string& title);

    Ref<MusicFileDialog> dialog;
    std::string path;
    bool isFolder = false;

private:
    Ref<Label> titleText;

    BOOST_DESCRIBE_CLASS(MusicFileRow, (Component), (Click, path, isFolder), (), (titleText))
};

} // namespace rz
