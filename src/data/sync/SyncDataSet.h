#pragma once

#include <optional>

#include "platform/core/DateTime.h"
#include "platform/core/OrderedMap.h"

namespace rz {

// What the cloud window shows of a set.
struct SimpleUserData {
    int money = 0;
    int gold = 0;
    int respect = 0;
    int experience = 0;
    int carsCount = 0;
    DateTime lastSync;
    std::string gameVersion;
};

// The player's progress as one flat map of texts: what the cloud keeps, and what a backup holds.
class SyncDataSet {
public:
    // From the store, as it is now.
    static SyncDataSet Collect();
    // Throws an Error for anything but an object, and for a list or an object under a key that the game reads. Under
    // another key, a newer game's, such a value is left out.
    static SyncDataSet Parse(std::string_view json);
    std::string Write() const;

    bool IsEmpty() const { return _values.empty(); }
    std::optional<std::string> GetValue(std::string_view key) const;
    // None without "GARAGE_CARS". Throws an Error when that does not decode.
    std::optional<int> CarsCount() const;
    // `summary` with what this set holds. Throws an Error when one of those values does not parse.
    SimpleUserData Summarise(SimpleUserData summary) const;

    // Writes it into the store, past the facade's side effects; or throws an Error and writes nothing.
    void Apply() const;

private:
    OrderedMap<std::optional<std::string>> _values;
};

} // namespace rz
