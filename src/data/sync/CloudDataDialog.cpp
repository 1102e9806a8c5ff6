#include "data/sync/CloudDataDialog.h"

#include <algorithm>

#include "app/GameManager.h"
#include "app/UIManager.h"
#include "app/dialogs/IDialogManager.h"
#include "app/messages/AreYouSureDialogTriple.h"
#include "app/messages/SuccesOrErrorDialog.h"
#include "backend/client/PendingRequests.h"
#include "backend/connectivity/InternetConnection.h"
#include "car/CarManager.h"
#include "data/settings/ISettingsAssistant.h"
#include "data/sync/CloudManagerView.h"
#include "data/sync/GameVersion.h"
#include "data/sync/OwedMarks.h"
#include "data/sync/RestoredSave.h"
#include "data/sync/SyncManager.h"
#include "platform/core/Log.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Scenes.h"
#include "platform/templates/Theme.h"
#include "platform/translation/TimeText.h"
#include "platform/translation/Translation.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Label.h"
#include "social/trading/CarTradingManager.h"

namespace rz {
namespace {

constexpr const char* downloadFailed = "download_data_fail";

std::string DateOf(DateTime time) {
    if (time.ticks <= 0) return Translate("Nothing saved yet");
    const DateTime::Fields at = time.Split();
    return fmt::format("{:02}/{:02}/{:02} {}:{:02}:{:02}", at.month, at.day, at.year % 100, at.hour, at.minute,
                       at.second);
}

// Tells the player when this build must not apply the copy that was downloaded last.
bool CheckVersion() {
    const auto version = ParseGameVersion(SyncManager::ins->DownloadedUserData().GetValue("GAME_VERSION").value_or(""));
    if (version && version <= ParseGameVersion(GameManager::BundleVersion)) return true;
    UIManager::ins->ShowMessage(version ? " Game version on the device is outdated, please update the game!"
                                        : downloadFailed);
    return false;
}

} // namespace

RZ_COMPONENT(CloudDataDialog);

void CloudDataDialog::OnStart() {
    CallEvery(this, 1, 1, [this] { LoadDataToInterface(); });
}

void CloudDataDialog::OnOpen(const Params&) {
    CarManager::ins->DestroyLastSpawnedCars();
    LoadDataToInterface();
    // The bright button never throws away the side that has come further.
    const SimpleUserData& cloud = SyncManager::ins->simpleUserDataCloud;
    const bool cloudIsAhead = !SyncManager::ins->CloudIsUnreadable() &&
                              std::pair(cloud.experience, cloud.carsCount) >
                                  std::pair(Settings().Experience.Get(), CarManager::ins->GetGarageCarsCount());
    ApplyStyle(cloudIsAhead ? *_downloadButton : *_uploadButton, "primary");
}

void CloudDataDialog::OnDialogClose() {
    if (Scenes::ActiveName() != "Garage") return;
    CarManager::ins->NextCarGarage();
    UIManager::ins->Changed();
}

void CloudDataDialog::LoadDataToInterface() {
    const SimpleUserData& cloud = SyncManager::ins->simpleUserDataCloud;
    const bool unreadable = SyncManager::ins->CloudIsUnreadable();
    if (unreadable) {
        cloudData->ShowUnknown(Translate("Cannot be read"));
    } else {
        cloudData->UpdateView(GameManager::ins->GetCurrentLevelByExp(cloud.experience), cloud.money, cloud.gold,
                              cloud.carsCount, DateOf(cloud.lastSync));
    }
    _downloadButton->SetActive(!unreadable);
    _keepButton->SetActive(unreadable);
    _advice->SetTranslated(unreadable ? "The cloud save cannot be read. Replace it with the progress on this device, "
                                        "or keep it as it is: this device keeps its own progress either way."
                                      : "Choose the progress to keep. It replaces the other one.");
    localData->UpdateView(GameManager::ins->GetCurrentLevel(), Settings().Money.Get(), Settings().Gold.Get(),
                          CarManager::ins->GetGarageCarsCount(), "");
    const DateTime uploaded = Settings().LastLocalSync.Get();
    lastSync->SetTranslated("LAST SYNC: {0}", uploaded.ticks <= 0
                                                  ? Translate("Not Synchronized")
                                                  : TimeText::Ago(Calendar::Now().SecondsSince(uploaded)));
}

void CloudDataDialog::TryUpload() {
    Confirm("upload_data_to_cloud", &CloudDataDialog::Upload);
}

void CloudDataDialog::TryDownload() {
    // The gold of an offer that has had no answer is out of this wallet, and a save that still counts it would bring
    // it back once the server holds it: such offers are asked again first.
    PendingRequests::Resend(
        "trades", Owned(this, [this] {
            if (std::ranges::any_of(PendingRequests::Waiting(), [](const PendingRequest& request) {
                    return request.action == "SentBuyCarOffer";
                })) {
                return UIManager::ins->ShowMessage("The server cannot be reached. Try again later.");
            }
            if (CheckVersion()) Confirm("download_data_from_cloud", &CloudDataDialog::Download);
        }));
}

void CloudDataDialog::Keep() {
    // The first sync stays unsettled, so nothing is uploaded over the cloud save until the player chooses.
    Close();
}

void CloudDataDialog::Confirm(const char* question, void (CloudDataDialog::*step)()) {
    if (!InternetConnection::CheckInternetStatusWithShowDialog(true)) return;
    Dialogs().OpenWith<AreYouSureDialogTriple>(question, Owned(this, [this, step] { (this->*step)(); }));
}

void CloudDataDialog::Upload() {
    SetWaiting(true);
    // The choice stands even if the window is closed meanwhile.
    SyncManager::ins->UploadCloudUserData([window = Ref<CloudDataDialog>(this)](bool uploaded) {
        if (window) window->SetWaiting(false);
        const bool noted = uploaded && Guard([] { Settings().isFirstSync.Set(false); });
        if (uploaded && CarTradingManager::ins) CarTradingManager::ins->TakeSalesPay();
        if (uploaded && !noted) {
            // One message that says both, in place of the one of the failed write.
            Dialogs().Close<SuccesOrErrorDialog>();
            UIManager::ins->ShowErrorMessage(
                "Your progress is saved in the cloud, but this device has no storage space left to note it. Free "
                "some space.");
        } else {
            UIManager::ins->ShowMessage(uploaded ? "upload_data_succes" : "upload_data_fail");
        }
        if (window && uploaded) window->Close();
    });
}

void CloudDataDialog::Download() {
    SetWaiting(true);
    SyncManager::ins->DownloadCloudUserData(Owned(this, [this](bool downloaded) {
        // The player has gone back to playing, and that must not be replaced under their hands.
        if (IsClosed()) return;
        SetWaiting(false);
        if (downloaded && !CheckVersion()) return;
        const bool applied = downloaded && ApplyDownload();
        UIManager::ins->ShowMessage(applied ? "download_data_succes" : downloadFailed);
        if (!applied) return;
        if (CarTradingManager::ins) CarTradingManager::ins->TakeSalesPay();
        Close();
    }));
}

bool CloudDataDialog::ApplyDownload() {
    const int before = Settings().Gold.Get();
    const std::string marks = OwedMarks::Summary();
    return Guard([before, marks] {
        Settings().Transact([] {
            SyncManager::ins->SaveDownloadedData();
            // It replaces a backup restored before. The server took out what it holds as it handed it over, and
            // hands back what was handed over since the upload when it is settled.
            RestoredSave::Unsettle(SyncManager::ins->DownloadedUserData());
            Settings().isFirstSync.Set(false);
        });
        Log::Info("The cloud save is restored: gold {} -> {}, marks {} -> {}", before, Settings().Gold.Get(), marks,
                  OwedMarks::Summary());
    });
}

void CloudDataDialog::SetWaiting(bool waiting) {
    _choices->interactable = !waiting;
    _spinner->SetActive(waiting);
    LoadDataToInterface();
}

} // namespace rz
