#pragma once

#include <map>
#include <string>

#include "platform/scene/Component.h"

namespace rz {

// The template of each dialog class in this run. It goes by class name, so the bootstrap includes no dialog.
class ResourceLocator {
public:
    static void Register(const std::string& className, std::string resourcePath);
    static void UnRegister(const std::string& className);
    static void Reset();

    // A new copy of the template. Throws "Resource not available." when there is none.
    static SceneObject& GetInstance(const std::string& className, Ref<SceneObject> parent = {});

    template <class T>
    static Ref<T> GetInstance(Ref<SceneObject> parent = {}) {
        return GetInstance(ClassName(typeid(T)), parent).GetComponent<T>();
    }

private:
    std::map<std::string, std::string> _container;
};

} // namespace rz
