#include "modes/events/GameEventsManager.h"

#include "backend/client/PhpRequest.h"
#include "data/files/DataFilesLoader.h"
#include "platform/core/Log.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(GameEventsManager);

void GameEventsManager::OnCreate() {
    if (ClaimSingleton(ins)) Object().KeepAcrossScenes();
}

void GameEventsManager::FetchGameBalanceFromServer(Action SuccesCallback) {
    PhpRequest<GameBalance>("FetchGameBalance")
        .WhenSuccess([this, SuccesCallback](const std::optional<GameBalance>& balance) {
            if (balance && balance->moneyForPlayMinutes != 0) {
                Gamebalance = *balance;
                Guard([&] { DataFilesLoader<GameBalance>(GameBalance::FileName).UpdateData(balance); });
            }
            if (SuccesCallback) SuccesCallback();
        })
        .WhenError([] { Log::Info("error"); })
        .Execute(this);
}

} // namespace rz
