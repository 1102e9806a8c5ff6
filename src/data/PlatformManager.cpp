/*
 * Fills the game's balance and shop cars at start, from files on the device and then from the
 * backend, and compares this build with the newest version. The requests for numbers form a chain:
 * balance, then shop cars, then the automatic sync. The version check runs beside that chain and
 * does not hold it up.
 */
#include "data/PlatformManager.h"

#include "app/Version.h"
#include "app/dialogs/IDialogManager.h"
#include "app/menu/OldVersionDialog.h"
#include "app/menu/SequrityTermsDialog.h"
#include "backend/client/PhpRequest.h"
#include "car/CarManager.h"
#include "car/records/SimpleCarData.h"
#include "data/files/DataFilesLoader.h"
#include "data/settings/ISettingsAssistant.h"
#include "data/sync/GameVersion.h"
#include "data/sync/SyncManager.h"
#include "modes/events/GameEventsManager.h"
#include "modes/hopping/LastHoppingData.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {
namespace {

// With an empty garage list there is nothing to sync, so none is started.
void SyncAtStart() {
    if (!Settings().SimpleGarageCarsList.Get().empty()) SyncManager::ins->Autosync(true);
}

// Only a version that reads as one, and is above this build's, asks for an update.
bool IsNewerThanThisBuild(std::string_view named) {
    // A reply that does not parse counts as not newer, and so does an equal version. This build's
    // own version must parse, or value() throws.
    const auto newest = ParseGameVersion(named);
    return newest && *newest > ParseGameVersion(Version::Game).value();
}

} // namespace

RZ_COMPONENT(PlatformManager);

// It lasts, as its scene is left before the backend has answered. A later one, after an update, takes over.
void PlatformManager::OnCreate() {
    // The old instance has to be destroyed while ins still points to it, so the assignment comes
    // second.
    if (ins) Destroy(ins->Object());
    ins = this;
    Object().KeepAcrossScenes();
}

void PlatformManager::OnStart() {
    LoadExistData();
    CheckGameVersionAndLoadData();
}

// A loader without data leaves the current values as they are. Both managers must already exist.
void PlatformManager::LoadExistData() {
    const DataFilesLoader<GameBalance> balanceLoader(GameBalance::FileName);
    if (balanceLoader.Data()) GameEventsManager::ins->Gamebalance = *balanceLoader.Data();
    const DataFilesLoader<std::vector<ShopCarData>> shopCarsLoader(ShopCarData::FileName);
    if (shopCarsLoader.Data()) CarManager::ins->shopCars = *shopCarsLoader.Data();
}

void PlatformManager::CheckGameVersionAndLoadData() {
    // An old build still plays, so the numbers do not wait for the answer.
    GetCurrentGameVersionCode({});
    GameEventsManager::ins->FetchGameBalanceFromServer([] { CarManager::ins->GetShopCarsFromDB(SyncAtStart); });
}

void PlatformManager::GetCurrentGameVersionCode(Action succes) {
    PhpRequest<std::string>("CurrentGameVersion")
        .Repeatable()
        .WhenSuccess([this, succes](const std::string& reply) {
            // A view into the reply, which may be gone by the time the terms are accepted; hence
            // the copy in the capture below.
            const std::string_view current = Text::Trim(reply);
            Log::Info("ApplicationVersion : {} request version  : {}", Version::Game, current);
            if (IsNewerThanThisBuild(current)) {
                SequrityTermsDialog::AfterAccepted(
                    this, [newest = std::string(current)] { Dialogs().OpenWith<OldVersionDialog>(newest); });
                return;
            }
            if (succes) succes();
        })
        .Execute(this);
}

void PlatformManager::SyncLastHopping(Action callbackSucces) {
    const Json record = ToJson(Settings().LastHopping.Get());
    // Without a car there is no upload, and the callback is not called either, so a caller must
    // not wait for it.
    if (record["CarID"].Text().value_or("").empty()) return;
    PhpRequest("SetLastHopping")
        .WithTokenAndNickname()
        .AddBytesData(record.Write())
        .WhenSuccess(callbackSucces)
        .Execute(this);
}

} // namespace rz
