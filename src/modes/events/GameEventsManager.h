#pragma once

#include "economy/balance/GameBalance.h"
#include "modes/events/BaseGameEvent.h"
#include "modes/events/LocationData.h"
#include "modes/hopping/OpponentHoppingData.h"
#include "platform/scene/Component.h"

namespace rz {

// The state of the mode that is being played, which outlasts the change into its scene.
class GameEventsManager : public Component {
public:
    static inline Ref<GameEventsManager> ins;

    BaseGameEvent selectedEvent;
    GameTypes currentGameType = GameTypes::NONE;
    // The map's, in its order; never empty.
    std::vector<LocationData> locationsdata;
    LocationData selectedLocation;
    // The hopping opponent is a recorded player, or the ride is in a room.
    bool isOnline = false;

    // The duel. Nothing resets these: each way into a mode sets what it needs.
    int CurrentBet = 0;
    std::optional<OpponentHoppingData> onlineOpponentData;
    std::string hoppingOponentID;

    // The dance, in seconds.
    float minPlayTime = 45;
    float maxPlayTime = 0;
    float curPlayTime = 0;
    float timeToEndGame = 0;
    float eventPlayTime = 0;

    // Read it at the moment of paying.
    GameBalance Gamebalance;

    void OnCreate() override;

    // Leaves for the selected location.
    void PlayDance();
    // Such as "1:05".
    std::string TimeToEndGame() const;

    // Calls back after every successful reply, whether or not its record was taken.
    void FetchGameBalanceFromServer(Action SuccesCallback);

private:
    BOOST_DESCRIBE_CLASS(GameEventsManager, (Component),
                         (selectedEvent, currentGameType, locationsdata, selectedLocation, isOnline, CurrentBet,
                          onlineOpponentData, hoppingOponentID, minPlayTime, maxPlayTime, curPlayTime, timeToEndGame,
                          eventPlayTime, Gamebalance),
                         (), ())
};

} // namespace rz
