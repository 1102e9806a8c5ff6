/*
 * Offers a serializer's two calls as static ones by making a new TISerializer each time, so that
 * type must be default-constructible and keeps nothing between calls.
 */
#pragma once

#include "data/serialization/JsonTextSerializer.h"

namespace rz {

template <std::derived_from<ISerializer> TISerializer>
struct SerializeFactory {
    template <class T>
    static std::string Serialize(const T& value) {
        return TISerializer().Serialize(value);
    }

    template <class T>
    static std::optional<T> Deserialize(std::string_view text) {
        return TISerializer().template Deserialize<T>(text);
    }
};

using Serializer = SerializeFactory<JsonTextSerializer>;

} // namespace rz
