#pragma once

#include "app/dialogs/BaseDialog.h"

namespace rz {

class CanvasGroup;
class LoadedMusicList;
class Toggle;

// The music of a dance: the built-in tracks or the player's files, the track that plays, the play time and the
// button that starts the dance. The play time is SelectGameTime's.
class MusicPlayerDialog : public BasePopUpDialog {
public:
    void OnOpen(const Params& param) override;
    void OnDialogClose() override;
    void UpdateView() override;

    void ChangeCategory(int category);
    void PlayRandom();
    void SearchMusic();
    void PlayDance();
    // A repeat game needs no music; a dance starts only once a track is loaded.
    void EnableDanceButton();

private:
    void ReloadScroll(const std::vector<std::string>& list);

    Ref<LoadedMusicList> loadedMusicLIstScroll;
    Ref<SceneObject> emptyUserMusic;
    Ref<SceneObject> searchButton;
    Ref<Toggle> buttonUser;
    Ref<Toggle> buttonGameMusic;
    Ref<CanvasGroup> playDanceButtonCanvasGroup;
    Ref<SceneObject> playTimePanel;

    BOOST_DESCRIBE_CLASS(MusicPlayerDialog, (BasePopUpDialog), (ChangeCategory, PlayRandom, SearchMusic, PlayDance), (),
                         (loadedMusicLIstScroll, emptyUserMusic, searchButton, buttonUser, buttonGameMusic,
                          playDanceButtonCanvasGroup, playTimePanel))
};

} // namespace rz
