#include "app/bundles/BundlesBootstraper.h"

#include "platform/bundles/BundleVersion.h"
#include "platform/core/Log.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(BundlesBootstraper);

void BundlesBootstraper::OnCreate() {
    if (ClaimSingleton(ins)) Object().KeepAcrossScenes();
}

void BundlesBootstraper::OnStart() {
    // TODO(BundlesBootstraper): check and download the bundles first, and make BundlesFolder "<data folder>/bundles"
    DownloadingCompleted();
}

Path BundlesBootstraper::BundlesFolder() {
    return Files::ContentFolder() / "host" / PackedBundleVersion / "Android";
}

void BundlesBootstraper::DownloadingCompleted() {
    Log::Info("bundles loading completed - loading garage ");
    Scenes::Load("Scenes/LoadingScreen.xml");
}

} // namespace rz
