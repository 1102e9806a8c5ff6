#pragma once

#include "app/dialogs/BaseDialog.h"
#include "platform/core/Files.h"

namespace rz {

class Label;

// Our own file picker: the folders and the MP3 files of one folder, from the player's music folder down.
class MusicFileDialog : public BasePopUpDialog {
public:
    void OnOpen(const Params& param) override;

    void ShowFolder(const Path& folder);
    void Up();
    void Pick(const Path& file);

private:
    Ref<Label> folderText;
    Ref<SceneObject> rows;
    Ref<SceneObject> emptyNote;
    Ref<SceneObject> upButton;
    Path _folder;

    BOOST_DESCRIBE_CLASS(MusicFileDialog, (BasePopUpDialog), (Up), (), (folderText, rows, emptyNote, upButton))
};

// A folder or a file of the picker.
class MusicFileRow : public Component {
public:
    void Click();

    Ref<MusicFileDialog> dialog;
    std::string path;
    bool isFolder = false;

private:
    BOOST_DESCRIBE_CLASS(MusicFileRow, (Component), (Click, path, isFolder), (), ())
};

} // namespace rz
