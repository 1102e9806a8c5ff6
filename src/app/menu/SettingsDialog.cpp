/*
 * Leads from one window to the other settings windows and handles login, logout and cloud saves.
 * What needs the network first asks InternetConnection, which is told to show a dialog, and stops
 * there if the check fails. The cloud path goes through a login if needed, then a download under a
 * loading view, and ends in the cloud window or a message. Steps that may finish after this window
 * has closed are static and use nothing of it.
 */
#include "app/menu/SettingsDialog.h"

#include "app/UIManager.h"
#include "app/dialogs/IDialogManager.h"
#include "app/language/SelectLanguageDialog.h"
#include "app/menu/CreditsDialog.h"
#include "app/navigation/LoadingView.h"
#include "audio/AudioSettingsDialog.h"
#include "backend/account/SocialManager.h"
#include "backend/connectivity/InternetConnection.h"
#include "data/backups/LocalBackupsDialog.h"
#include "data/sync/CloudDataDialog.h"
#include "data/sync/SyncManager.h"
#include "economy/gifts/PromocodesDialog.h"
#include "modes/cameras/MainCameraController.h"
#include "modes/controls/ControlSettingsDialog.h"
#include "modes/graphics/GraphicsSettingsDialog.h"
#include "platform/account/SocialNetwork.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/scene/Routine.h"

namespace rz {

RZ_COMPONENT(SettingsDialog);

void SettingsDialog::OnOpen(const Params&) {
    UpdateFbButton();
    // The window passes itself as the one that disables the camera, and OnDialogClose passes the
    // same object to enable it again. The camera controller may be absent.
    if (MainCameraController::ins) MainCameraController::ins->DisableCamera(this);
}

// Exactly one of the two buttons shows, depending on the login.
void SettingsDialog::UpdateView() {
    FBConnect->SetActive(!SocialNetwork::IsLoggedIn());
    FBLogOut->SetActive(SocialNetwork::IsLoggedIn());
}

void SettingsDialog::OnDialogClose() {
    if (MainCameraController::ins) MainCameraController::ins->EnableCamera(this);
}

// Static, so that the delayed call after a logout needs no open settings window.
void SettingsDialog::UpdateFbButton() {
    UIManager::ins->Changed();
    UIManager::ins->UpdateSocial();
}

// Passes no callback, unlike the login for the cloud saves, which has a next step.
void SettingsDialog::FacebookLogin() {
    if (!InternetConnection::CheckInternetStatusWithShowDialog(true)) return;
    SocialManager::ins->FacebookLogin();
}

void SettingsDialog::FacebookLogout() {
    SocialManager::ins->FacebookLogout();
    // Owned by the manager, so that the top panel follows even if this window has closed.
    CallAfter(UIManager::ins, 1.5f, UpdateFbButton);
}

void SettingsDialog::OpenCloudSavesMenu() {
    if (!InternetConnection::CheckInternetStatusWithShowDialog(true)) return;
    if (SocialNetwork::IsLoggedIn()) return ShowCloudSaveMenu();
    // The menu follows as a callback of the login, so the player need not press the button again.
    SocialManager::ins->FacebookLogin({}, ShowCloudSaveMenu);
}

// The callback captures nothing, so it does not depend on this window still being open when the
// download ends.
void SettingsDialog::ShowCloudSaveMenu() {
    Dialogs().Open<LoadingView>();
    SyncManager::ins->DownloadCloudUserData([](bool success) {
        // The loading view goes first, whatever the result, so it cannot stay over the message or
        // the cloud window.
        Dialogs().Close<LoadingView>();
        // One that cannot be read is shown too, so that the player can replace it.
        if (!success && !SyncManager::ins->CloudIsUnreadable())
            return UIManager::ins->ShowMessage("download_data_fail");
        // Reached after a successful download, and after a failed one if the cloud data is there
        // but unreadable.
        Dialogs().Open<CloudDataDialog>();
    });
}

// Opens without a connection check, unlike the cloud saves.
void SettingsDialog::OpenLocalBackups() {
    Dialogs().Open<LocalBackupsDialog>();
}

// Without a connection the window is not opened at all.
void SettingsDialog::OpenPromocodesDialog() {
    if (!InternetConnection::CheckInternetStatusWithShowDialog(true)) return;
    Dialogs().Open<PromocodesDialog>();
}

void SettingsDialog::SelectLanguage() {
    Dialogs().Open<SelectLanguageDialog>();
}

void SettingsDialog::OpenAbout() {
    Dialogs().Open<CreditsDialog>();
}

void SettingsDialog::OpenControlSettingsDialog() {
    Dialogs().Open<ControlSettingsDialog>();
}

void SettingsDialog::OpenGraphicsSettings() {
    Dialogs().Open<GraphicsSettingsDialog>();
}

void SettingsDialog::OpenAudioSettings() {
    Dialogs().Open<AudioSettingsDialog>();
}

} // namespace rz
