/*
 * Answers questions about a described type by name, searching the lists that its TypeInfo holds; a
 * failed search gives false or null.
 */
#include "platform/reflect/TypeInfo.h"

#include <algorithm>

#include "platform/core/Ref.h"

namespace rz {

std::string TypeInfo::Name() const {
    return ClassName(*id);
}

bool TypeInfo::IsA(std::string_view className) const {
    return Name() == className || std::ranges::any_of(bases, [&](auto* base) { return ClassName(*base) == className; });
}

const Field* TypeInfo::FindField(std::string_view name) const {
    const Field* underscored = nullptr;
    for (const Field& field : fields) {
        // An exact name wins wherever it stands: with both _speed and speed listed, "speed" finds
        // the latter, and _speed only if there is no such field.
        if (field.name == name) return &field;
        if (field.name.starts_with('_') && field.name.substr(1) == name) underscored = &field;
    }
    return underscored;
}

const Method* TypeInfo::FindMethod(std::string_view name) const {
    const auto found = std::ranges::find(methods, name, &Method::name);
    return found == methods.end() ? nullptr : &*found;
}

} // namespace rz
