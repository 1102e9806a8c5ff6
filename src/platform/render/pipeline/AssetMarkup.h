#pragma once

#include "platform/reflect/ValueText.h"
#include "platform/templates/Markup.h"

namespace rz {

inline std::string WithEnding(std::string_view address, std::string_view ending) {
    return std::string(address).append(address.ends_with(ending) ? "" : ending);
}

// Sets a record's members from an element's attributes, as strictly as a template does.
inline void ReadAttributes(const Markup& element, ValueRef record) {
    for (const auto& [name, value, origin] : element.attributes) {
        const Field* field = record.type->FindField(name);
        if (!field) throw origin.Fault("unknown member " + name);
        try {
            ParseValue(field->In(record.address), value);
        } catch (const std::exception& exception) {
            throw origin.Fault(exception.what());
        }
    }
}

} // namespace rz
