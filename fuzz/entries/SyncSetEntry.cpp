#include "app/locators/ManagerLocator.h"
#include "car/records/CarData.h"
#include "car/records/SimpleCarData.h"
#include "data/settings/ISettingsAssistant.h"
#include "data/settings/ISettingsManager.h"
#include "data/sync/SyncDataSet.h"
#include "fuzz/entries/FuzzEntries.h"

namespace rz::Fuzzing {

void SyncSet(std::string_view bytes) {
    ManagerLocator::Get<ISettingsManager>().Clear();
    SyncDataSet set;
    try {
        set = SyncDataSet::Parse(bytes);
    } catch (const Error&) {
        return;
    }
    Require(SyncDataSet::Parse(set.Write()).Write() == set.Write(), "a set reads back the same");

    // As the cloud window shows a download, and then keeps it.
    try {
        set.Summarise({});
    } catch (const Error&) {
    }
    try {
        set.Apply();
    } catch (const Error&) {
        return;
    }

    // The garage, as the game reads it, and the set that the next upload or backup makes of it.
    for (const SimpleCarData& entry : Settings().SimpleGarageCarsList.Get()) {
        Require(Settings().GetCarData(entry.GarageID).has_value(), "every car of the garage list has a record");
    }
    const std::string collected = SyncDataSet::Collect().Write();
    Require(!SyncDataSet::Parse(collected).IsEmpty(), "what the store holds makes a set");
}

} // namespace rz::Fuzzing
