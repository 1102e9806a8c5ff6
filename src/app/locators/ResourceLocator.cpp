/*
 * Maps class names to template paths in one shared ResourceLocator and makes scene objects from
 * them. A path is only checked when a copy is asked for.
 */
#include "app/locators/ResourceLocator.h"

#include "platform/scene/Engine.h"
#include "platform/templates/Template.h"

namespace rz {

// A second path for the same class name replaces the first.
void ResourceLocator::Register(const std::string& className, std::string resourcePath) {
    Service<ResourceLocator>()._container[className] = std::move(resourcePath);
}

void ResourceLocator::UnRegister(const std::string& className) {
    Service<ResourceLocator>()._container.erase(className);
}

void ResourceLocator::Reset() {
    Service<ResourceLocator>()._container.clear();
}

SceneObject& ResourceLocator::GetInstance(const std::string& className, Ref<SceneObject> parent) {
    const auto& paths = Service<ResourceLocator>()._container;
    const auto path = paths.find(className);
    // An unregistered class and a path without a template end in the same error.
    if (path == paths.end() || !Template::Exists(path->second)) throw Error("Resource not available.");
    return Instantiate(path->second, parent);
}

} // namespace rz
