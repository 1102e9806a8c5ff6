#include "data/PlatformManager.h"

#include "car/records/SimpleCarData.h"
#include "data/files/DataFilesLoader.h"
#include "data/settings/ISettingsAssistant.h"
#include "data/sync/SyncManager.h"
#include "modes/events/GameEventsManager.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {
namespace {

void SyncAtStart() {
    if (!Settings().SimpleGarageCarsList.Get().empty()) SyncManager::ins->Autosync(true);
}

} // namespace

RZ_COMPONENT(PlatformManager);

// It lasts, as its scene is left before the backend has answered. A later one, after an update, takes over.
void PlatformManager::OnCreate() {
    if (ins) Destroy(ins->Object());
    ins = this;
    Object().KeepAcrossScenes();
}

void PlatformManager::OnStart() {
    LoadExistData();
    CheckGameVersionAndLoadData();
}

void PlatformManager::LoadExistData() {
    const DataFilesLoader<GameBalance> balanceLoader(GameBalance::FileName);
    if (balanceLoader.Data()) GameEventsManager::ins->Gamebalance = *balanceLoader.Data();
    // TODO(CarManager): if DataFilesLoader<std::vector<ShopCarData>>(ShopCarData::FileName) has a list, make it
    // shopCars
}

void PlatformManager::CheckGameVersionAndLoadData() {
    GameEventsManager::ins->FetchGameBalanceFromServer(Owned(this, [this] { LoadShopCars(SyncAtStart); }));
}

void PlatformManager::LoadShopCars([[maybe_unused]] Action callbackSucces) {
    // TODO(CarManager): GetShopCarsFromDB(callbackSucces)
}

} // namespace rz
