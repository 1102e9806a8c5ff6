/*
 * Holds the registered component types, found by class name or by the dynamic type of a component,
 * and uses them to reach a component's described members.
 */
#include "platform/scene/ComponentRegistry.h"

#include <cstdlib>
#include <map>
#include <unordered_map>

#include "platform/core/Log.h"

namespace rz {
namespace {

struct Registry {
    std::map<std::string, ComponentType, std::less<>> byName;
    std::unordered_map<const std::type_info*, const ComponentType*> byId;
};

// Registrations run while other source files initialise their statics, so the registry is made on
// first use.
Registry& Registered() {
    static Registry registry;
    return registry;
}

} // namespace

bool RegisterComponentType(const ComponentType& type) {
    const auto [entry, added] = Registered().byName.emplace(ClassName(*type.id), type);
    if (!added) {
        Log::Error("Two components are registered as {}", entry->first);
        std::abort();
    }
    // Map entries do not move when others are added, so this pointer stays good.
    Registered().byId.emplace(type.id, &entry->second);
    return true;
}

const ComponentType* FindComponentType(std::string_view name) {
    const auto found = Registered().byName.find(name);
    return found == Registered().byName.end() ? nullptr : &found->second;
}

const ComponentType* FindComponentType(const Component& component) {
    // Matches the exact class: an unregistered subclass is not found through its registered base.
    const auto found = Registered().byId.find(&typeid(component));
    return found == Registered().byId.end() ? nullptr : found->second;
}

ValueRef Reflect(Component& component) {
    const ComponentType* type = FindComponentType(component);
    // The cast gives the address of the whole object, which may differ from that of its Component
    // base.
    return type ? ValueRef{&type->type(), dynamic_cast<void*>(&component)} : ValueRef{};
}

} // namespace rz
