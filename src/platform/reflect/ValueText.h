#pragma once

#include "platform/reflect/TypeInfo.h"

// The text form of values, as templates and scripts write them:
//   true   12   0.5   NIGHT (or its number)   "0 1.5 0" (one number fills every axis)   #FFC24B or "1 0.5 0 1"
// A list is its items with ';' between them; spaces will do where an item is a single word.
namespace rz {

// Throws an Error that says what was expected.
void ParseValue(ValueRef value, std::string_view text);
// An enumeration reads as its name, a list or map as its size, and an empty handle or optional as "null".
std::string FormatValue(ValueRef value);

// The items of a list's text.
std::vector<std::string_view> ListItems(std::string_view text, bool singleWords);

} // namespace rz
