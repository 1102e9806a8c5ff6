#pragma once

#include "car/CarManager.h"
#include "economy/wallet/ICreditsManager.h"
#include "support/GameTest.h"

namespace rz {

// The shell with the built-in catalogue, 1000 gold and 50000 money. The device is offline.
class ShopsTest : public GameTest {
protected:
    ShopsTest();
    ~ShopsTest() override;

    static CarManager& Cars() { return *CarManager::ins; }
    // The model of each garage car.
    static std::vector<std::string> Garage();
    // Closes the messages one by one, and returns what they said.
    std::vector<std::string> ReadMessages();

    template <class T>
    static T& Window() {
        return *Dialogs().GetOpenedDialog<T>();
    }
};

} // namespace rz
