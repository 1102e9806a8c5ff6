/*
 * Starts the change to the garage, applies the stored graphics choices, and turns experience into
 * levels through a table of thresholds built when the component is attached. It also runs the
 * daily bonus with its backup, and restores backups on request. Progress is kept in the settings,
 * so levels are worked out from the stored experience each time they are asked for.
 */
#include "app/GameManager.h"

#include <algorithm>

#include "app/UIManager.h"
#include "app/dialogs/IDialogManager.h"
#include "app/menu/MainMenuDialog.h"
#include "app/messages/AreYouSureDialogTriple.h"
#include "app/navigation/INavigationManager.h"
#include "app/navigation/LoadingScreen.h"
#include "app/utilities/Mat.h"
#include "car/CarManager.h"
#include "data/backups/LocalBackupsCreator.h"
#include "data/settings/ISettingsAssistant.h"
#include "economy/gifts/LevelUpDialog.h"
#include "economy/gifts/SelectGiftDialog.h"
#include "garage/hub/GarageSelectCarDialog.h"
#include "modes/graphics/GraphicsSettingsDialog.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/render/Camera.h"
#include "platform/render/Quality.h"
#include "platform/scene/Engine.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/scene/Routine.h"

namespace rz {

RZ_COMPONENT(GameManager);

void GameManager::CalculateExpirienceForLevels() {
    // With the defaults, 1024 * 13 gives a base of 13312 and a step of 19968, so the table reads
    // 0, 19968, 39936 and so on up to 2975232 for level 150. Entries are appended without
    // clearing, so this must run once for each object.
    const float base = static_cast<float>(baseXpForStart * percentMultpler) / 100 * 100;
    const int step = static_cast<int>(xpMultipler * base);
    for (int level = 0; level < maxLevel; ++level) levelsExp.push_back(level * step);
}

// A second one destroys itself but still does all this, which leads back to the garage after a later update.
void GameManager::OnCreate() {
    if (ClaimSingleton(ins)) Object().KeepAcrossScenes();
    Log::Info("Version: {}", BundleVersion);
    Navigation().To("Garage").WithParam("LoadingScreen", "MainMenu").GoBundledScene();
    if (UIManager::ins) UIManager::ins->uiparams = UIParams::GARAGE;

    // The player's choice holds from one start to the next.
    Service<Quality>().level = std::clamp(Settings().GraphicsQuality.Get(), 0, 2);
    Service<Quality>().vSyncCount = Settings().QualityVSync.Get();
    GraphicsSettingsDialog::ApplyAntialiasing();
    for (const char* permission :
         {"android.permission.READ_EXTERNAL_STORAGE", "android.permission.WRITE_EXTERNAL_STORAGE",
          "android.permission.READ_MEDIA_AUDIO"}) {
        if (!Device::HasPermission(permission)) Device::RequestPermission(permission);
    }
}

void GameManager::OnStart() {
    if (LoadingScreen::ins) LoadingScreen::ins->Hide();
}

int GameManager::GetCurrentLevel() const {
    return GetCurrentLevelByExp(Settings().Experience.Get());
}

// Finds the first threshold, past the one of level 1, that is not below exp; its index is the
// level. With the default table 0 and 19968 give level 1, 19969 gives level 2, and anything above
// the last entry gives maxLevel.
int GameManager::GetCurrentLevelByExp(int exp) const {
    if (exp > levelsExp.back()) return maxLevel;
    return static_cast<int>(std::lower_bound(levelsExp.begin() + 1, levelsExp.end(), exp) - levelsExp.begin());
}

int GameManager::GetExpForNextLevel() const {
    const int level = GetCurrentLevel();
    // The table counts from 0 and levels from 1, so the entry at the level's own number belongs to
    // the next level. At level 150 that index is past the end, hence -1.
    return level < std::ssize(levelsExp) ? levelsExp[level] : -1;
}

int GameManager::GetPreviousLevelExp() const {
    const int level = GetCurrentLevel();
    return level <= std::ssize(levelsExp) ? levelsExp[level - 1] : 0;
}

// Gains at the top level are dropped, not stored. The sum saturates instead of overflowing, and
// the test is strict because reaching a threshold exactly does not raise the level. A gain across
// several levels opens one window.
void GameManager::GiveExperience(int exp) {
    if (GetCurrentLevel() >= maxLevel) return Log::Info("MAX LEVEL ");
    const int experience = Mat::SaturatingAdd(Settings().Experience.Get(), exp);
    if (experience > GetExpForNextLevel()) {
        // First, so that it still sees the level before the gain.
        Dialogs().Open<LevelUpDialog>();
    }
    Settings().Experience.Set(experience);
}

void GameManager::CheckLastLanunch() {
    // A clock that was set back gives a negative difference, which also ends here.
    if (Calendar::Now().ticks - Settings().LastLaunchTime.Get().ticks <= DateTime::TicksPerDay) return;
    // The launch time is stored before the gift is offered, so a second call on the same day does
    // nothing.
    Settings().Transact([] {
        Settings().PlayDaysCount.Set(Mat::SaturatingAdd(Settings().PlayDaysCount.Get(), 1));
        Settings().LastLaunchTime.Set(Calendar::Now());
        Settings().RecentlyPlayedWith.Set({});
    });
    SelectGiftDialog::Offer("Daily bonus");
    if (!Settings().activeLocalBackups.Get()) return;
    LocalBackupsCreator::RemoveOldBackups();
    // Guarded, because a failed backup must not break the start of the day's play.
    Guard(LocalBackupsCreator::Backup);
}

void GameManager::LoadBackup(const std::string& backupName) {
    // The name is captured by value, since the answer comes after this call has returned.
    Dialogs().OpenWith<AreYouSureDialogTriple>("Are you sure you want to load this save?",
                                               [this, backupName] { RestoreBackup(backupName); });
}

void GameManager::RestoreBackup(const std::string& backupName) {
    // The guard gives false when the load throws, and then the garage and the open windows are
    // left as they are.
    if (!Guard([&] { LocalBackupsCreator::LoadBackup(backupName); })) {
        return UIManager::ins->ShowErrorMessage("This backup cannot be read. Nothing has changed.");
    }
    CarManager::ins->ShowGarageAgain();
    Dialogs().CloseAllDialogs();
    Dialogs().Open<MainMenuDialog>();
}

void GameManager::ShowFPS(bool isShowingFPS) {
    if (fpsDisplay) fpsDisplay->SetActive(isShowingFPS);
}

Ref<Camera> GameManager::UI3DCamera(bool active) {
    UICameraFor3D->Object().SetActive(active);
    return UICameraFor3D;
}

void GameManager::SetTouchZoneState(bool active) {
    if (cameraOrbitTouchZone) cameraOrbitTouchZone->SetActive(active);
}

void GameManager::OpenGarageInvoke(float invokeTime) {
    CallAfter(this, invokeTime, [] { Dialogs().Open<GarageSelectCarDialog>(); });
}

} // namespace rz
