#pragma once

#include <optional>
#include <string>

#include "platform/reflect/TypeOf.h"

namespace rz {

// Turns described records, lists and maps into text and back. Heavy: include it in source files.
class ISerializer {
public:
    virtual ~ISerializer() = default;

    template <class T>
    std::string Serialize(const T& value) const {
        return Write(ValueOf(value));
    }

    // None for the empty text and for "null". Throws an Error for a text that is malformed or does not fit.
    template <class T>
    std::optional<T> Deserialize(std::string_view text) const {
        std::optional<T> value;
        Read(text, ValueOf(value));
        return value;
    }

    virtual std::string Write(ValueRef value) const = 0;
    virtual void Read(std::string_view text, ValueRef value) const = 0;
};

} // namespace rz
