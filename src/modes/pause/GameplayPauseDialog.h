#pragma once

#include "app/dialogs/BaseDialog.h"

namespace rz {

// Holds the game time of any mode, and in a free ride offers its places, skies and cameras.
class GameplayPauseDialog : public BasePopUpDialog {
public:
    static constexpr float PausedTimeScale = 0.0000005f;

    void OnOpen(const Params& param) override;
    void BackButtonActions() override { Resume(); }

    void StopTime();
    void Resume();
    void EnableCinematicCamera();
    void EnableDisableNicknames();
    // Time stands still until the key mapping closes.
    void OpenInputSettings();
    void GoToGarage();

private:
    Ref<SceneObject> nicknamesToggle;
    Ref<SceneObject> checkBoxNicknames;
    Ref<SceneObject> enableCinematicCamButton;
    Ref<SceneObject> inputSettingsButton;
    Ref<SceneObject> teleportsPanel;
    Ref<SceneObject> teleportsPanelHangar;
    Ref<SceneObject> skyPanel;

    BOOST_DESCRIBE_CLASS(GameplayPauseDialog, (BasePopUpDialog),
                         (StopTime, Resume, EnableCinematicCamera, EnableDisableNicknames, OpenInputSettings,
                          GoToGarage),
                         (),
                         (nicknamesToggle, checkBoxNicknames, enableCinematicCamButton, inputSettingsButton,
                          teleportsPanel, teleportsPanelHangar, skyPanel))
};

} // namespace rz
