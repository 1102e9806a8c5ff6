#pragma once

#include <string>

#include "platform/reflect/Describe.h"

namespace rz {

// A tag of the accessory catalogue. Templates write it as its text.
struct StringVariable {
    std::string value;

    static StringVariable FromText(std::string_view text) { return {std::string(text)}; }
    bool operator==(const StringVariable&) const = default;
};

BOOST_DESCRIBE_STRUCT(StringVariable, (), (value))

} // namespace rz
