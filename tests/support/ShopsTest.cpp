/*
 * Puts the shell into a fixed shop state, then reads back the cars owned and the messages shown.
 */
#include "support/ShopsTest.h"

#include "app/messages/MessageDialog.h"
#include "data/files/DataFilesLoader.h"
#include "platform/net/Reachability.h"
#include "platform/ui/Label.h"

namespace rz {

ShopsTest::ShopsTest() {
    // The flag is static and outlives the test, so the destructor sets it to true again.
    Reachability::Set(false);
    Cars().shopCars = DataFilesLoader<std::vector<ShopCarData>>(ShopCarData::FileName).Data().value();
    Settings().Gold.Set(1000);
    Settings().Money.Set(50000);
}

ShopsTest::~ShopsTest() {
    Reachability::Set(true);
}

std::vector<std::string> ShopsTest::Garage() {
    std::vector<std::string> models;
    for (const SimpleCarData& car : Cars().SimpleCarDataList()) {
        models.push_back(Cars().GetCarByGarageId(car.GarageID).value().carID);
    }
    return models;
}

std::vector<std::string> ShopsTest::ReadMessages() {
    std::vector<std::string> texts;
    // Three frames let the first message open, and one more after each close lets the next appear.
    for (RunFrames(3); Dialogs().DialogIsOpened<MessageDialog>(); RunFrames(1)) {
        texts.push_back(Window<MessageDialog>().Object().GetComponentInChildren<Label>()->PlainText());
        Dialogs().Close<MessageDialog>();
    }
    return texts;
}

} // namespace rz
