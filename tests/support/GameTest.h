#pragma once

#include "app/dialogs/IDialogManager.h"
#include "data/settings/ISettingsAssistant.h"
#include "support/EngineTest.h"

namespace rz {

// An engine with the shell of the game on an empty store: the services, UIManager, GameManager and the loaders. No
// scene is loaded and no window is open.
class GameTest : public EngineTest {
protected:
    GameTest();
};

} // namespace rz
