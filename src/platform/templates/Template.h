#pragma once

#include "platform/scene/Component.h"
#include "platform/templates/Markup.h"

namespace rz {

// A tree of objects described in XML: a window, a car, a prop or a scene. docs/templates.md has the format.
// Loading and instantiating are strict, and throw an Error with the file and line.
class Template {
public:
    // The address may leave out ".xml". Usable from any thread.
    static std::shared_ptr<Template> Load(std::string_view address);
    static std::shared_ptr<Template> Parse(std::string_view xml, const std::string& name);
    static bool Exists(std::string_view address);
    // Also decodes the models, pictures and sounds that it names.
    static void LoadInBackground(Owner owner, const std::string& address,
                                 std::function<void(std::shared_ptr<Template>)> done,
                                 std::function<void(const std::string&)> failed = {});

    // Its components have been created when this returns, unless it or the parent is inactive.
    SceneObject& Instantiate(Ref<SceneObject> parent = {}) const;
    // For placing it before any of it is created; the caller calls Wake.
    SceneObject& InstantiateAsleep(Ref<SceneObject> parent = {}) const;
    void BuildScene(SceneObject& scene) const;

private:
    Markup _root;
    std::string _name;
    std::vector<std::shared_ptr<const void>> _preloaded;
};

SceneObject& Instantiate(std::string_view address, Ref<SceneObject> parent = {});

} // namespace rz
