/*
 * Brings the local bundles up to date at the start and then loads the next scene. Control runs
 * from the check of the local files to the request for the current version, the manifest, the
 * missing bundles and their adoption, each step starting the next from its callback. Errors end in
 * Fail, which shows a window, except that the first manifest failures restart the chain quietly.
 * Every restart goes through CheckLocalFiles, so a network lost in the meantime is noticed there.
 */
#include "app/bundles/BundlesBootstraper.h"

#include "app/UIManager.h"
#include "app/bundles/DownloadScreen.h"
#include "app/bundles/PlatformMenu.h"
#include "app/dialogs/IDialogManager.h"
#include "backend/client/PhpRequest.h"
#include "platform/bundles/BundleDownloader.h"
#include "platform/bundles/BundleStore.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/device/Device.h"
#include "platform/net/Reachability.h"
#include "platform/scene/Engine.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {
namespace {

constexpr int manifestTries = 3;
constexpr float manifestPauseSeconds = 1;
constexpr double networkPollSeconds = 0.5;

} // namespace

RZ_COMPONENT(BundlesBootstraper);

BundlesBootstraper::BundlesBootstraper() = default;
BundlesBootstraper::~BundlesBootstraper() = default;

void BundlesBootstraper::OnCreate() {
    if (ClaimSingleton(ins)) Object().KeepAcrossScenes();
}

void BundlesBootstraper::OnStart() {
    CheckLocalFiles();
}

Path BundlesBootstraper::BundlesFolder() {
    return Device::DataFolder() / "bundles";
}

bool BundlesBootstraper::HasIntactFiles() {
    const BundleStore store(BundlesFolder());
    const std::optional<BundleManifest> manifest = store.LocalManifest();
    // Without a local manifest there is nothing to compare with, and the files count as not
    // intact.
    return manifest && store.Missing(*manifest).empty();
}

void BundlesBootstraper::CheckLocalFiles() {
    Log::Info("CheckLocalFiles");
    const bool intact = HasIntactFiles();
    Log::Info("{}", intact ? "Files not Broken" : "IsLocalFilesBroken");
    // Only intact files without a network lead to the offline window. With files missing and no
    // network the downloader is started all the same, and waits for the connection in
    // GetBundlesLink.
    if (intact && !Reachability::IsReachable()) {
        downloadingScreen->ShowStartNoInternetErrorWindow(true);
    } else {
        StartDownloader();
    }
}

void BundlesBootstraper::RetryDownloading() {
    _manifestFailures = 0;
    // Waiting for the network would leave a player who could play offline with no way on.
    CheckLocalFiles();
}

void BundlesBootstraper::QuitGame() {
    Engine::Current().Quit();
}

void BundlesBootstraper::CheckUpdatesIfItsOfflineMode() {
    // Does nothing once an update has been installed in this run, so it can be called repeatedly.
    if (!Reachability::IsReachable() || isUpdatesChecked) return;
    Dialogs().CloseAllDialogs();
    RetryDownloading();
}

void BundlesBootstraper::StartDownloader() {
    Log::Info("StartDownloader");
    downloader.reset();
    _attempt = std::make_unique<Tracked>();
    StartRoutine(_attempt.get(), GetBundlesLink());
}

Routine BundlesBootstraper::GetBundlesLink() {
    while (!Reachability::IsReachable()) {
        downloadingScreen->ShowWaitingForNetwork();
        // Counted in unscaled time, so that the polling does not depend on the time scale of the
        // game.
        co_await UnscaledSeconds(networkPollSeconds);
    }
    downloadingScreen->ShowChecking();
    PhpRequest<std::string>("GetBundlesLink")
        .Repeatable()
        .WhenComplete([this](const PhpResponse<std::string>& response) {
            const std::string_view version = Text::Trim(response.Content);
            if (!response.IsSuccess()) {
                return Fail(response.Message.empty() ? std::to_string(response.Status) : response.Message);
            }
            // The answer becomes part of the download address, so anything but a plain name is
            // refused before it is stored.
            if (!Text::IsPlainName(version)) return Fail("The server's answer makes no sense");
            // `version` is only a view into the response, so the text is copied into the member,
            // which DownloadManifest reads next.
            bundlesVersionFromServer = version;
            DownloadManifest();
        })
        .Execute(_attempt.get());
}

void BundlesBootstraper::DownloadManifest() {
    const std::string url = PlatformMenu::GetAndroidUrl(bundlesVersionFromServer);
    Log::Info("Get hosting data: {}", url);
    // Stays on through the quiet retries; Fail and DownloadingCompleted switch it off again.
    Device::KeepScreenAwake(true);
    downloader = std::make_unique<BundleDownloader>(url);
    downloader->DownloadManifest([this](const BundleManifest& manifest) { Download(manifest); },
                                 [this](const std::string& error) {
                                     Log::Info("Downloads BundleManifest failure.Error:{}", error);
                                     // With 3 tries, the first and second failures start over
                                     // after a pause and the third is shown to the player. Only
                                     // RetryDownloading sets the count back to 0, because
                                     // CheckLocalFiles is also the way of the quiet retries.
                                     if (++_manifestFailures >= manifestTries) return Fail(error);
                                     // Put off instead of called directly, because starting over
                                     // destroys the downloader whose callback is running here.
                                     CallAfter(this, manifestPauseSeconds, [this] { CheckLocalFiles(); });
                                 });
}

void BundlesBootstraper::Download(const BundleManifest& manifest) {
    std::vector<BundleInfo> missing = BundleStore(BundlesFolder()).Missing(manifest);
    // A new manifest may need no new files, but it still has to be adopted.
    if (missing.empty()) return Install(manifest);
    for (const BundleInfo& bundle : missing) Log::Info("{} /////// Add To download", bundle.name);
    // The completion step captures the manifest by value, since it runs after this call and the
    // reference may be gone by then.
    downloader->DownloadBundles(
        std::move(missing), BundlesFolder(),
        [this](const BundleDownloader::Progress& progress) {
            downloadingScreen->ShowProgress(progress.value, progress.completedMegabytes, progress.totalMegabytes,
                                            progress.megabytesPerSecond);
        },
        [this, manifest] { Install(manifest); },
        [this](const std::string& error) {
            Log::Info("Downloads AssetBundle failure.Error:{}", error);
            Fail(error);
        });
}

void BundlesBootstraper::Install(const BundleManifest& manifest) {
    try {
        // Adopting can throw, and is then reported like a failed download, with the two flags
        // below untouched.
        BundleStore(BundlesFolder()).Adopt(manifest);
    } catch (const std::exception& exception) {
        return Fail(exception.what());
    }
    // Set here and not in DownloadingCompleted, which also serves a player who goes on with the
    // old bundles. For that player the flag stays false, and CheckUpdatesIfItsOfflineMode can
    // still fetch the update later.
    isUpdatesChecked = true;
    resources = false;
    DownloadingCompleted();
}

void BundlesBootstraper::Fail(const std::string& error) {
    Device::KeepScreenAwake(false);
    // The window is told whether the network is gone and whether the local files are intact, both
    // checked afresh, as either may have changed during the download.
    downloadingScreen->ShowDownloadingErrorWindow(!Reachability::IsReachable(), error, HasIntactFiles());
}

void BundlesBootstraper::DownloadingCompleted() {
    Device::KeepScreenAwake(false);
    downloadingScreen->ShowBackdrop();
    Log::Info("bundles loading completed - loading garage ");
    const auto loaded = [this] {
        downloadingScreen->Object().SetActive(false);
        // After an update in the middle of a run the garage would come up with no window at all.
        UIManager::ins->uiparams = UIParams::MAIN_MENU;
    };
    Scenes::Load("Scenes/LoadingScreen.xml", Scenes::Mode::Single, this, {.loaded = loaded});
}

} // namespace rz
