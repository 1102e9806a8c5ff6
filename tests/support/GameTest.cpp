#include "support/GameTest.h"

#include "app/locators/AssistantLocator.h"
#include "app/locators/ManagerLocator.h"
#include "data/settings/SettingsAssistant.h"
#include "data/settings/SettingsManager.h"

namespace rz {

GameTest::GameTest() {
    ManagerLocator::RegisterManager<ISettingsManager>(std::make_unique<SettingsManager>(), false);
    AssistantLocator::RegisterAssistant<ISettingsAssistant>(std::make_unique<SettingsAssistant>());
}

} // namespace rz
