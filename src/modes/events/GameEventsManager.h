#pragma once

#include "economy/balance/GameBalance.h"
#include "platform/scene/Component.h"

namespace rz {

// The state of the mode that is being played, which outlasts the change into its scene.
class GameEventsManager : public Component {
public:
    static inline Ref<GameEventsManager> ins;

    // Read it at the moment of paying.
    GameBalance Gamebalance;

    void OnCreate() override;

    // Calls back after every successful reply, whether or not its record was taken.
    void FetchGameBalanceFromServer(Action SuccesCallback);

private:
    BOOST_DESCRIBE_CLASS(GameEventsManager, (Component), (Gamebalance), (), ())
};

} // namespace rz
