/*
 * Defines the setting templates out of their header, which therefore needs neither the store nor
 * the record types. The instantiations at the end are what other source files link against.
 */
#include "data/settings/Setting.h"

#include "backend/account/PlayerModel.h"
#include "car/records/CarData.h"
#include "car/records/SimpleCarData.h"
#include "data/settings/ISettingsManager.h"
#include "economy/gifts/Gift.h"
#include "garage/accessories/AccGrpData.h"
#include "modes/hopping/LastHoppingData.h"

namespace rz {

template <class T>
T Setting<T>::Get() const {
    // The fallback function runs at every Get, even when a stored value wins.
    return _store.Get(_key, _makeFallback ? _makeFallback() : _fallback);
}

template <class T>
void Setting<T>::Set(const T& value) {
    _store.Set(_key, value);
    // Comes after the store call, so a Set that throws skips the callback.
    if (_written) Guard(_written);
}

template <class T>
T RecordSetting<T>::Get() const {
    return _store.Get<T>(_key);
}

template <class T>
void RecordSetting<T>::Set(const T& value) {
    _store.Set(_key, value);
}

template <class T>
void RecordSetting<T>::Clear() {
    // Stored as a string, the text goes in without quotes, exactly as a record's JSON would, and
    // so parses as null.
    _store.Set<std::string>(_key, "null");
}

template class Setting<int>;
template class Setting<float>;
template class Setting<bool>;
template class Setting<std::string>;
template class Setting<DateTime>;

template class RecordSetting<CarData>;
template class RecordSetting<LastHoppingData>;
template class RecordSetting<PlayerModel>;
template class RecordSetting<std::vector<AccGrpData>>;
template class RecordSetting<std::vector<CarData>>;
template class RecordSetting<std::vector<OwedCarPrize>>;
template class RecordSetting<std::vector<RimData>>;
template class RecordSetting<std::vector<SimpleCarData>>;
template class RecordSetting<std::vector<std::string>>;

} // namespace rz
