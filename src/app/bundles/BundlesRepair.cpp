#include "app/bundles/BundlesBootstraper.h"
#include "app/bundles/PlatformMenu.h"
#include "platform/assets/Resources.h"
#include "platform/bundles/BundleDownloader.h"
#include "platform/bundles/BundleStore.h"
#include "platform/core/Log.h"
#include "platform/net/Reachability.h"
#include "platform/scene/Background.h"

namespace rz {
namespace {

struct Damage {
    std::string version;
    std::vector<BundleInfo> bundles;
};

// A file kept at its size, with other bytes, passes the check of every start: only its digest tells.
Damage FindDamage(const Path& folder) {
    const std::optional<BundleManifest> manifest = BundleStore(folder).LocalManifest();
    if (!manifest) throw Error("There is no manifest of the bundles");
    Damage damage{manifest->version, {}};
    for (const BundleInfo& bundle : manifest->bundles) {
        const Path file = folder / bundle.filename;
        if (!std::filesystem::exists(file) || !bundle.Matches(Files::Read(file))) damage.bundles.push_back(bundle);
    }
    return damage;
}

} // namespace

void BundlesBootstraper::LoadRepairing(Owner owner, const std::string& address, std::function<void(Failed)> load,
                                       Failed failed) {
    GetResources();
    // A model that the bundles lack is no damage.
    if (!Resources::Exists(address)) return load(failed);
    load([this, owner, load, failed](const std::string& reason) {
        Repair(owner, reason, [load, failed] { load(failed); }, failed);
    });
}

void BundlesBootstraper::Repair(Owner owner, const std::string& reason, Action repaired, Failed failed) {
    Repairing load{Owned(owner, std::move(repaired)), Owned(owner, std::move(failed)), reason};
    // A check under way may have read the file before this load failed on it, so this one waits for its own.
    if (!_repairing.empty()) return _repairWaiting.push_back(std::move(load));
    _repairing.push_back(std::move(load));
    CheckForDamage();
}

void BundlesBootstraper::CheckForDamage() {
    Log::Warning("A load from the bundles failed: {}. Checking them.", _repairing.front().reason);
    RunInBackground(
        this, [folder = BundlesFolder()] { return FindDamage(folder); },
        [this](const Damage& damage) {
            // Then the load fails again, for its own reason.
            if (damage.bundles.empty()) return Repaired({});
            if (!Reachability::IsReachable()) return Repaired("there is no network to fetch them again");
            for (const BundleInfo& bundle : damage.bundles)
                Log::Warning("{} is damaged, fetching it again", bundle.name);
            _repairDownloader = std::make_unique<BundleDownloader>(PlatformMenu::GetAndroidUrl(damage.version));
            _repairDownloader->DownloadBundles(
                damage.bundles, BundlesFolder(), [](const BundleDownloader::Progress&) {}, [this] { Repaired({}); },
                [this](const std::string& error) { Repaired(error); });
        },
        [this](const std::string& error) { Repaired(error); });
}

void BundlesBootstraper::Repaired(const std::string& error) {
    // Run after this step, which the downloader may still be in.
    CallAfter(this, 0, [this, error] {
        _repairDownloader.reset();
        for (const Repairing& load : std::exchange(_repairing, std::exchange(_repairWaiting, {}))) {
            if (error.empty()) {
                load.repaired();
            } else {
                Log::Warning("The bundles could not be repaired: {}", error);
                load.failed(load.reason);
            }
        }
        if (!_repairing.empty()) CheckForDamage();
    });
}

} // namespace rz
