#pragma once

#include "data/settings/ISettingsAssistant.h"
#include "support/EngineTest.h"

namespace rz {

// An engine in which the game's services are registered, on an empty store.
class GameTest : public EngineTest {
protected:
    GameTest();
};

} // namespace rz
