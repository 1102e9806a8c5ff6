#pragma once

#include "platform/core/Files.h"
#include "platform/scene/Scenes.h"

namespace rz {

class AudioClip;

// The one component of the first scene, which lasts for the whole run. It brings the bundles up to date and goes on
// to "LoadingScreen"; from then on it loads what is in them. The loading half is in BundlesLoading.cpp.
class BundlesBootstraper : public Component {
public:
    static inline Ref<BundlesBootstraper> ins;

    void OnCreate() override;
    void OnStart() override;

    void DownloadingCompleted();

    // Makes "Bundles/..." addresses resolve, from the local manifest. Each load below does so first.
    void GetResources();
    // The callbacks belong to `owner`. A failure is logged; the first two then call nothing.
    // Hands over a copy of the template in the current scene, at the origin and with no scale.
    void LoadAsset(Owner owner, const std::string& name, std::function<void(SceneObject&)> succes);
    void LoadMusic(Owner owner, const std::string& soundName, std::function<void(std::shared_ptr<AudioClip>)> callback);
    // `sceneLoadedCallback` runs before the new scene's objects are created. After a failure the player is told,
    // and led back to the garage.
    void LoadSceneByCallback(const std::string& sceneName, Scenes::Mode mode, Owner owner = {},
                             Action sceneLoadedCallback = {});

private:
    static Path BundlesFolder();

    // Cleared by an update, so that the next load mounts the new manifest.
    bool resources = false;

    BOOST_DESCRIBE_CLASS(BundlesBootstraper, (Component), (DownloadingCompleted), (), ())
};

} // namespace rz
