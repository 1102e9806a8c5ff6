/*
 * Builds a navigation in steps, then starts the load. To names the scene and empties the
 * parameters, WithParam adds to them, and Go or GoBundledScene puts up a LoadingView before
 * loading. When a load that Go started fails, SceneFailed takes the cover down and leads the
 * player to the garage, or offers another try if the garage itself failed.
 */
#include "app/navigation/NavigationManager.h"

#include "app/UIManager.h"
#include "app/bundles/BundlesBootstraper.h"
#include "app/dialogs/IDialogManager.h"
#include "app/locators/ManagerLocator.h"
#include "app/locators/ResourceLocator.h"
#include "app/messages/AreYouSureDialog.h"
#include "app/messages/SuccesOrErrorDialog.h"
#include "app/navigation/LoadingScreen.h"
#include "app/navigation/LoadingView.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"

namespace rz {

INavigationManager& Navigation() {
    return ManagerLocator::Get<INavigationManager>();
}

INavigationManager& NavigationManager::To(std::string sceneName) {
    _currentScene = std::move(sceneName);
    // Parameters belong to one destination, so WithParam must come after To; those given earlier
    // are dropped here.
    _naviagationParams.clear();
    return *this;
}

INavigationManager& NavigationManager::WithParam(const std::string& key, Param value) {
    if (!_naviagationParams.emplace(key, std::move(value)).second) {
        throw Error("The navigation parameter {} was given twice", key);
    }
    return *this;
}

// Null for an absent key. The pointer leads into the map, so it is valid only until the next To.
const Param* NavigationManager::FindParam(const std::string& key) const {
    const auto entry = _naviagationParams.find(key);
    return entry == _naviagationParams.end() ? nullptr : &entry->second;
}

void NavigationManager::Go() {
    ResourceLocator::GetInstance<LoadingView>();
    // Copies the name, as another To may change _currentScene before the failure is reported.
    const auto failed = [this, scene = _currentScene](const std::string& reason) {
        Log::Error("Loads scene '{}' failure.Error:{}", scene, reason);
        SceneFailed(scene);
    };
    Scenes::Load(fmt::format("Scenes/{}.xml", _currentScene), Scenes::Mode::Single, this, {.failed = failed});
}

void NavigationManager::GoBundledScene() {
    ResourceLocator::GetInstance<LoadingView>();
    BundlesBootstraper::ins->LoadSceneByCallback(fmt::format("Bundles/Scenes/{}.xml", _currentScene),
                                                 Scenes::Mode::Single);
}

void NavigationManager::SceneFailed(const std::string& sceneName) {
    Dialogs().Close<LoadingView>();
    if (LoadingView::ins) Destroy(LoadingView::ins->Object());
    if (LoadingScreen::ins) LoadingScreen::ins->Hide();
    // The message below sends the player to the garage, which is no way out when the garage is
    // what failed.
    if (sceneName == "Garage") return OfferTheGarageAgain();

    // An earlier message would swallow this one, and with it the way on.
    Dialogs().Close<SuccesOrErrorDialog>();
    UIManager::ins->ShowErrorMessageAndGoToGarage("This place could not be loaded.");
}

void NavigationManager::OfferTheGarageAgain() {
    // Shared by both actions, which outlive this call: leave quits only if retry has not set it.
    const auto retried = std::make_shared<bool>(false);
    const auto retry = [this, retried] {
        *retried = true;
        To("Garage").GoBundledScene();
    };
    const auto leave = [retried] {
        if (!*retried) Engine::Current().Quit();
    };
    Dialogs().Close<AreYouSureDialog>();
    Dialogs().Open<AreYouSureDialog>(false, leave,
                                     {"The garage could not be loaded. Try again? Cancel leaves the game.", retry});
}

} // namespace rz
