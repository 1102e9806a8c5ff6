#pragma once

#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"

// Looks into the running game by the names of its classes and members.
namespace rz::playtest {

// "Name#3" is the name and 3; without a number it is 0.
std::pair<std::string_view, size_t> SplitOrdinal(std::string_view word);

// The components of this class or of one derived from it, the active ones first. A window that is fading out is
// left out.
std::vector<Ref<Component>> LiveComponents(std::string_view className);
// Of the windows that are open, from back to front.
std::vector<std::string> OpenDialogs();

// Follows "a.b.c" through records, handles, list indices and the axes of a vector. Empty where a handle on the way
// is; throws for a name that the type does not have.
ValueRef Follow(ValueRef value, std::string_view path);

// What `Class.member` or `Class#N.member` reads as: every spelling of it, as an enumeration has two.
std::vector<std::string> ReadValue(std::string_view path);

std::string Dump();

} // namespace rz::playtest
