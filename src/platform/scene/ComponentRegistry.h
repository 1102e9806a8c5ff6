#pragma once

#include "platform/reflect/TypeInfo.h"
#include "platform/scene/Component.h"

namespace rz {

// A component class that templates, clones and scripts know by name. See RegisterComponent.h.
struct ComponentType {
    const std::type_info* id;
    TypeGetter type;
    Component& (*addTo)(SceneObject& object);
};

bool RegisterComponentType(const ComponentType& type);
// Null for a class that is not registered.
const ComponentType* FindComponentType(std::string_view name);
const ComponentType* FindComponentType(const Component& component);

// The described members of the component's own class; empty for one that is not registered.
ValueRef Reflect(Component& component);

} // namespace rz
