#include "app/menu/SettingsDialog.h"

#include "app/UIManager.h"
#include "app/dialogs/IDialogManager.h"
#include "app/language/SelectLanguageDialog.h"
#include "app/menu/CreditsDialog.h"
#include "audio/AudioSettingsDialog.h"
#include "backend/connectivity/InternetConnection.h"
#include "platform/account/SocialNetwork.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/scene/Routine.h"

namespace rz {

RZ_COMPONENT(SettingsDialog);

void SettingsDialog::OnOpen(const Params&) {
    UpdateFbButton();
    // TODO(MainCameraController): DisableCamera(this)
}

void SettingsDialog::UpdateView() {
    FBConnect->SetActive(!SocialNetwork::IsLoggedIn());
    FBLogOut->SetActive(SocialNetwork::IsLoggedIn());
}

void SettingsDialog::OnDialogClose() {
    // TODO(MainCameraController): EnableCamera(this)
}

void SettingsDialog::UpdateFbButton() {
    UIManager::ins->Changed();
    UIManager::ins->UpdateSocial();
}

void SettingsDialog::FacebookLogin() {
    if (!InternetConnection::CheckInternetStatusWithShowDialog(true)) return;
    // TODO(SocialManager): FacebookLogin, with UpdateFbButton on success
}

void SettingsDialog::FacebookLogout() {
    // TODO(SocialManager): empty playerNick, playerClub and playerID, set myAvatar to "0", then FacebookLogout
    // Owned by the manager, so that the top panel follows even if this window has closed.
    CallAfter(UIManager::ins, 1.5f, UpdateFbButton);
}

void SettingsDialog::OpenCloudSavesMenu() {
    if (!InternetConnection::CheckInternetStatusWithShowDialog(true)) return;
    // TODO(CloudDataDialog): ShowCloudSaveMenu, after a login if there is none
}

void SettingsDialog::OpenLocalBackups() {
    // TODO(LocalBackupsDialog): open it
}

void SettingsDialog::OpenPromocodesDialog() {
    if (!InternetConnection::CheckInternetStatusWithShowDialog(true)) return;
    // TODO(PromocodesDialog): open it
}

void SettingsDialog::SelectLanguage() {
    Dialogs().Open<SelectLanguageDialog>();
}

void SettingsDialog::OpenAbout() {
    Dialogs().Open<CreditsDialog>();
}

void SettingsDialog::OpenControlSettingsDialog() {
    // TODO(ControlSettingsDialog): open it
}

void SettingsDialog::OpenGraphicsSettings() {
    // TODO(GraphicsSettingsDialog): open it
}

void SettingsDialog::OpenAudioSettings() {
    Dialogs().Open<AudioSettingsDialog>();
}

} // namespace rz
