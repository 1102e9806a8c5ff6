#pragma once

#include "app/dialogs/BaseDialog.h"

namespace rz {

class CanvasGroup;
class Image;
class Label;

// A dance to one file that the player picks; it shows the title and the artist from the file's tags.
class SelectMusicManuallyDialog : public BasePopUpDialog {
public:
    void OnOpen(const Params& param) override;
    void UpdateView() override;

    void PickFile();
    void PlayGame();

private:
    // The art of the picked track.
    Ref<Image> musicCover;
    Ref<Label> labelSong;
    Ref<Label> labelArtist;
    Ref<CanvasGroup> playButtonCanvasGroup;

    BOOST_DESCRIBE_CLASS(SelectMusicManuallyDialog, (BasePopUpDialog), (PickFile, PlayGame), (),
                         (musicCover, labelSong, labelArtist, playButtonCanvasGroup))
};

} // namespace rz
