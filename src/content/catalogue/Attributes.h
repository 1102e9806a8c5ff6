#pragma once

#include "platform/reflect/TypeOf.h"
#include "platform/reflect/ValueText.h"
#include "platform/templates/Markup.h"

namespace rz::content {

// The attribute read as templates read it, or the fallback when the element lacks it.
template <class T>
T Attribute(const Markup& element, std::string_view name, T fallback = {}) {
    const std::string* text = element.Find(name);
    try {
        if (text) ParseValue(ValueOf(fallback), *text);
    } catch (const Error& error) {
        throw element.origin.Fault(error.what());
    }
    return fallback;
}

} // namespace rz::content
