/*
 * Holds the event, location, times and balance that the modes share, in one object that outlives
 * scene changes. It also starts the dance scene and refreshes the balance from the server.
 */
#include "modes/events/GameEventsManager.h"

#include "app/navigation/INavigationManager.h"
#include "backend/client/PhpRequest.h"
#include "data/files/DataFilesLoader.h"
#include "platform/core/Log.h"
#include "platform/scene/RegisterComponent.h"

namespace rz {

RZ_COMPONENT(GameEventsManager);

void GameEventsManager::OnCreate() {
    // A duplicate leaves here, before it is kept across scenes.
    if (!ClaimSingleton(ins)) return;
    Object().KeepAcrossScenes();
    if (!locationsdata.empty()) selectedLocation = locationsdata.front();
}

void GameEventsManager::PlayDance() {
    selectedEvent.gametype = currentGameType = GameTypes::DANCING;
    Navigation().To(selectedLocation.locationID).GoBundledScene();
}

std::string GameEventsManager::TimeToEndGame() const {
    // The countdown can end below zero, which shows as "0:00"; 95.9 shows as "1:35".
    const int seconds = static_cast<int>(std::max(timeToEndGame, 0.0f));
    return fmt::format("{}:{:02}", seconds / 60 % 60, seconds % 60);
}

void GameEventsManager::FetchGameBalanceFromServer(Action SuccesCallback) {
    PhpRequest<GameBalance>("FetchGameBalance")
        .Repeatable()
        .WhenSuccess([this, SuccesCallback](const std::optional<GameBalance>& balance) {
            // A reply with no money per minute counts as empty, and the present balance stays. The
            // callback runs either way, but not after an error.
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
