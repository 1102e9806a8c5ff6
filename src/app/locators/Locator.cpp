/*
 * Managers and assistants sit in two separate locators inside one shared Locators object.
 * Registering appends the service to `_owned` and points the type's entry in `_container` at it; a
 * lookup reads only `_container`.
 */
#include "app/locators/Locator.h"

#include "app/locators/AssistantLocator.h"
#include "app/locators/ManagerLocator.h"
#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"

namespace rz {
namespace {

struct Locators {
    Locator managers;
    Locator assistants;
};

} // namespace

Locator& ManagerLocator::Current() {
    return Service<Locators>().managers;
}

Locator& AssistantLocator::Current() {
    return Service<Locators>().assistants;
}

// Popping from the back destroys the services in reverse order of registration, which the vector's
// own destructor does not promise.
Locator::~Locator() {
    while (!_owned.empty()) _owned.pop_back();
}

void Locator::Register(const std::type_info& type, std::unique_ptr<Tracked> service, bool single) {
    // The service that comes too late is not kept: its unique_ptr dies with the call.
    if (single && _container.contains(type)) return;
    _container[type] = _owned.emplace_back(std::move(service)).get();
}

Tracked& Locator::Resolve(const std::type_info& type) const {
    if (Tracked* service = Find(type)) return *service;
    Log::Error("No {} is registered", ClassName(type));
    throw Error("Service not available.");
}

Tracked* Locator::Find(const std::type_info& type) const {
    const auto entry = _container.find(type);
    return entry == _container.end() ? nullptr : entry->second;
}

} // namespace rz
