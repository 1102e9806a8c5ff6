#pragma once

#include "platform/core/Files.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Scenes.h"

namespace rz {

class AudioClip;
class BundleDownloader;
class DownloadScreen;
struct BundleManifest;

// The one component of the first scene, which lasts for the whole run. It brings the bundles up to date and goes on
// to "LoadingScreen"; from then on it loads what is in them. The loading half is in BundlesLoading.cpp, and the
// repair of damaged bundles in BundlesRepair.cpp.
class BundlesBootstraper : public Component {
public:
    using Failed = std::function<void(const std::string& reason)>;

    static inline Ref<BundlesBootstraper> ins;

    BundlesBootstraper();
    ~BundlesBootstraper() override;

    void OnCreate() override;
    void OnStart() override;

    void RetryDownloading();
    void QuitGame();
    // Goes on with the bundles that are there.
    void DownloadingCompleted();
    // For a player who went on offline: leaves the garage for the update, and comes back.
    void CheckUpdatesIfItsOfflineMode();
    bool IsUpdatesChecked() const { return isUpdatesChecked; }

    // Makes "Bundles/..." addresses resolve, from the local manifest. Each load below does so first.
    void GetResources();
    // The callbacks belong to `owner`. A failure is logged; the first two then call nothing.
    // Hands over a copy of the template in the current scene, at the origin and with no scale.
    void LoadAsset(Owner owner, const std::string& name, std::function<void(SceneObject&)> succes);
    void LoadMusic(Owner owner, const std::string& soundName, std::function<void(std::shared_ptr<AudioClip>)> callback);
    // `sceneLoadedCallback` runs before the new scene's objects are created. After a failure the player is told,
    // and led back to the garage, unless `failedCallback` sees to that.
    void LoadSceneByCallback(const std::string& sceneName, Scenes::Mode mode, Owner owner = {},
                             Action sceneLoadedCallback = {}, Action failedCallback = {});
    // Runs `load` of an address in the bundles with a failure step that fetches again every bundle whose file is
    // not the one that the manifest describes, and then runs `load` once more, with `failed`. When none can be
    // fetched, or no bundle holds the address, `failed` has the first reason. Both belong to `owner`.
    void LoadRepairing(Owner owner, const std::string& address, std::function<void(Failed)> load, Failed failed);

private:
    static Path BundlesFolder();
    static bool HasIntactFiles();

    void CheckLocalFiles();
    void StartDownloader();
    Routine GetBundlesLink();
    void DownloadManifest();
    void Download(const BundleManifest& manifest);
    void Install(const BundleManifest& manifest);
    void Fail(const std::string& error);
    void Repair(Owner owner, const std::string& reason, Action repaired, Failed failed);
    void CheckForDamage();
    void Repaired(const std::string& error);

    struct Repairing {
        Action repaired;
        Failed failed;
        std::string reason;
    };

    Ref<DownloadScreen> downloadingScreen;
    // Owns the steps of one attempt, so that starting over drops them.
    std::unique_ptr<Tracked> _attempt;
    std::unique_ptr<BundleDownloader> downloader;
    std::unique_ptr<BundleDownloader> _repairDownloader;
    // Those that the check under way answers, and those that failed after it had begun.
    std::vector<Repairing> _repairing;
    std::vector<Repairing> _repairWaiting;
    std::string bundlesVersionFromServer;
    int _manifestFailures = 0;
    bool isUpdatesChecked = false;
    // Cleared by an update, so that the next load mounts the new manifest.
    bool resources = false;

    BOOST_DESCRIBE_CLASS(BundlesBootstraper, (Component),
                         (RetryDownloading, QuitGame, DownloadingCompleted, CheckUpdatesIfItsOfflineMode), (),
                         (downloadingScreen, bundlesVersionFromServer, isUpdatesChecked))
};

} // namespace rz
