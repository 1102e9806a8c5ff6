/*
 * Declares the settings window, whose public methods are mostly button actions that each open
 * another window. The private static helpers hold the steps that can run after it has closed.
 */
#pragma once

#include "app/dialogs/BaseDialog.h"

namespace rz {

// The hub of the settings and the account. It stays open under the windows that it leads to.
class SettingsDialog : public BasePopUpDialog {
public:
    void OnOpen(const Params& param) override;
    void UpdateView() override;
    // Undoes what OnOpen did to the camera, so the two have to change together.
    void OnDialogClose() override;

    void FacebookLogin();
    void FacebookLogout();
    void OpenCloudSavesMenu();
    void OpenLocalBackups();
    void OpenPromocodesDialog();
    void SelectLanguage();
    void OpenAbout();
    void OpenControlSettingsDialog();
    void OpenGraphicsSettings();
    void OpenAudioSettings();

private:
    // Passed to a delayed call, so it must stay static.
    static void UpdateFbButton();
    // Serves both as a direct call and as a login callback.
    static void ShowCloudSaveMenu();

    Ref<SceneObject> FBConnect;
    Ref<SceneObject> FBLogOut;

    // Lists the members for reflection by name; a new button action or template field has to be
    // added here too.
    BOOST_DESCRIBE_CLASS(SettingsDialog, (BasePopUpDialog),
                         (FacebookLogin, FacebookLogout, OpenCloudSavesMenu, OpenLocalBackups, OpenPromocodesDialog,
                          SelectLanguage, OpenAbout, OpenControlSettingsDialog, OpenGraphicsSettings,
                          OpenAudioSettings),
                         (), (FBConnect, FBLogOut))
};

} // namespace rz
