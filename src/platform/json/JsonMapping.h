#pragma once

#include "platform/json/Json.h"
#include "platform/reflect/TypeOf.h"

// Records to JSON and back. Members are written in the order of their description, enumerations as numbers and
// nothing is left out. On reading, absent keys keep their defaults, unknown ones are skipped, and a value that
// does not fit its member throws an Error that names the member, unless its record reads forgivingly (TypeInfo's
// `defaults`): that member then takes its default. Usable from any thread.
namespace rz {

Json WriteJson(ValueRef value);
void ReadJson(const Json& json, ValueRef value);

template <class T>
Json ToJson(const T& value) {
    return WriteJson(ValueOf(value));
}

// None for null.
template <class T>
std::optional<T> FromJson(const Json& json) {
    if (json.IsNull()) return std::nullopt;
    std::optional<T> value(std::in_place);
    ReadJson(json, ValueOf(*value));
    return value;
}

} // namespace rz
