#pragma once

#include "platform/core/Error.h"
#include "platform/json/JsonMapping.h"

namespace rz {

// Throws an Error when a record that says `RequiresEveryKey`, or one in a list of such, lacks a member in `json`.
// For other types it does nothing.
template <class T>
void CheckComplete(const Json& json) {
    if constexpr (requires { requires T::RequiresEveryKey; }) {
        const Json blank = ToJson(T());
        for (const auto& [key, value] : *blank.Members()) {
            if (json[key].IsNull()) throw Error("{} is missing", key);
        }
    } else if constexpr (requires { requires T::value_type::RequiresEveryKey; }) {
        if (!json.Items()) return;
        for (const Json& item : *json.Items()) CheckComplete<typename T::value_type>(item);
    }
}

template <class T>
std::optional<T> FromCompleteJson(const Json& json) {
    if (!json.IsNull()) CheckComplete<T>(json);
    return FromJson<T>(json);
}

} // namespace rz
