/*
 * Builds the managers that outlast a scene without loading one. The dialogs canvas comes first
 * because the services are registered on it; the two managers that would start the game are then
 * put in place asleep, and the rest are instantiated from prefabs or one-line templates.
 */
#include "app/ManagersWithoutScene.h"

#include "app/GameManager.h"
#include "app/MainBootstrapper.h"
#include "app/bundles/BundlesBootstraper.h"
#include "app/navigation/LoadingScreen.h"
#include "platform/templates/Template.h"

namespace rz {
namespace {

// These managers would start the game if they woke.
template <class Manager>
void AddAsleep(SceneObject& object) {
    // An object that is asleep has not run OnCreate, where BundlesBootstraper claims `ins` and has
    // itself kept, so both are done by hand.
    Manager::ins = object.GetOrAddComponent<Manager>();
    object.KeepAcrossScenes();
}

SceneObject& Build(std::string_view xml) {
    return Template::Parse(xml, "Managers.xml")->Instantiate();
}

} // namespace

void SetUpManagersWithoutScene() {
    SceneObject& dialogs = Build(R"(<Canvas name="Dialogs" sortOrder="100"/>)");
    dialogs.KeepAcrossScenes();
    MainBootstrapper::RegisterServices(dialogs);
    AddAsleep<BundlesBootstraper>(SceneObject::CreateAsleep("BundlesBootstraper"));
    AddAsleep<GameManager>(Template::Load("Prefabs/Managers/GameManager")->InstantiateAsleep());
    for (const char* manager : {"UIManager", "LocalizationManager", "LoadingScreen", "CarManager", "ZanShopManager",
                                "ExclusiveManager", "GameAchievements", "GoldMarket", "MusicManager"}) {
        Instantiate(fmt::format("Prefabs/Managers/{}", manager));
    }
    for (const char* manager : {"<SocialManager/>", "<SyncManager/>", "<GameEventsManager/>", "<GiftsManager/>",
                                "<ReportManager/>", "<CarTradingManager/>"})
        Build(manager);
    // Has to follow the loop over the prefabs, which brings the LoadingScreen in.
    LoadingScreen::ins->Hide();
}

} // namespace rz
