/*
 * Loads templates, music and scenes out of the installed bundles. Each load first makes sure that
 * the bundles are mounted, then hands LoadRepairing a function that performs the load and takes
 * the failure step as its argument. That function may run twice, the second time after damaged
 * files were fetched again, so what it captures has to survive the first run. A failure that
 * remains is logged, and for scenes also passed on.
 */
#include "app/bundles/BundlesBootstraper.h"
#include "app/navigation/INavigationManager.h"
#include "audio/music/MusicManager.h"
#include "platform/bundles/BundleSource.h"
#include "platform/core/Log.h"
#include "platform/scene/Background.h"
#include "platform/sound/AudioClip.h"
#include "platform/templates/Template.h"

namespace rz {
namespace {

void LogLoadFailure(const std::string& reason) {
    Log::Error("Load failure.Error:{}", reason);
}

} // namespace

void BundlesBootstraper::GetResources() {
    if (resources) return;
    // Without a manifest the load that follows fails, and is reported in its own way.
    try {
        const Path folder = BundlesFolder();
        Resources::Mount(
            "bundles", std::make_shared<BundleSource>(BundleManifest::Load(folder / BundleManifest::FileName), folder));
        // Set only after the mount has succeeded, so that after a missing or unreadable manifest
        // the next load tries again.
        resources = true;
    } catch (const Error& error) {
        Log::Warning("{}", error.what());
    }
}

void BundlesBootstraper::LoadAsset(Owner owner, const std::string& name, std::function<void(SceneObject&)> succes) {
    GetResources();
    const auto place = [succes = std::move(succes)](const std::shared_ptr<Template>& loaded) {
        // Created asleep so that position and scale are set before its components wake; `succes`
        // then receives an object that is already awake.
        SceneObject& copy = loaded->InstantiateAsleep();
        copy.SetLocalPosition({});
        copy.SetLocalScale(Vector3(1));
        copy.Wake();
        if (succes) succes(copy);
    };
    LoadRepairing(
        owner, name, [owner, name, place](Failed failed) { Template::LoadInBackground(owner, name, place, failed); },
        LogLoadFailure);
}

void BundlesBootstraper::LoadMusic(Owner owner, const std::string& soundName,
                                   std::function<void(std::shared_ptr<AudioClip>)> callback) {
    if (MusicManager::ins) MusicManager::ins->Pause();
    const std::string address = fmt::format("Bundles/Music/{}.mp3", soundName);
    Log::Info("<color=green> LOAD MUSIC </color> {}", address);
    GetResources();
    const auto deliver = [callback = std::move(callback)](std::shared_ptr<AudioClip> clip) {
        Log::Info("music loaded :{}", clip->name);
        if (callback) callback(std::move(clip));
    };
    LoadRepairing(
        owner, address,
        [owner, address, deliver](Failed failed) {
            // The clip is loaded in the background from a copied address, and `deliver` gets the
            // result.
            RunInBackground(owner, [address] { return AudioClip::Load(address); }, deliver, failed);
        },
        LogLoadFailure);
}

void BundlesBootstraper::LoadSceneByCallback(const std::string& sceneName, Scenes::Mode mode, Owner owner,
                                             Action sceneLoadedCallback, Action failedCallback) {
    GetResources();
    const auto ready = [=] {
        Log::Info("Ready to activate the scene.");
        // The load belongs to this component, not to the caller, so the scene still opens when
        // `owner` has gone in the meantime. Only the callback is skipped then.
        if (sceneLoadedCallback && owner) sceneLoadedCallback();
    };
    const auto loaded = [=] { Log::Info("Loads scene '{}' completed.", sceneName); };
    const auto failed = [=](const std::string& reason) {
        Log::Error("Loads scene '{}' failure.Error:{}", sceneName, reason);
        if (failedCallback) return failedCallback();
        // The navigation gets the bare name: "Scenes/Garage.xml" would become "Garage".
        Navigation().SceneFailed(Path(sceneName).stem());
    };
    // `failing` is the step that LoadRepairing supplies: on the first run it may start a repair,
    // on the run after that it is `failed` itself.
    LoadRepairing(
        this, sceneName, [=, this](Failed failing) { Scenes::Load(sceneName, mode, this, {ready, loaded, failing}); },
        failed);
}

} // namespace rz
