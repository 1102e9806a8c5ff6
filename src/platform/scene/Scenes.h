#pragma once

#include "platform/scene/Component.h"

// A scene is a template whose root is <Scene>, and is named after its file.
namespace rz::Scenes {

enum class Mode { Single, Additive };

struct LoadCallbacks {
    // The scene is built and certain to appear, but the old ones still stand and none of it is created yet.
    Action ready;
    Action loaded;
    // The loaded scenes stay as they were. Without this, the reason is logged as an error.
    std::function<void(const std::string& reason)> failed;
};

// Reads in the background and changes scene at the end of a later frame. The load goes on whatever happens to
// the owner, who owns the callbacks only.
void Load(const std::string& address, Mode mode = Mode::Single, Owner owner = {}, LoadCallbacks callbacks = {});
// At the end of the frame. The last scene stays.
void Unload(const std::string& name);

// Raised once a scene that was loaded singly stands in place of the others, and the assets that only they used
// are let go: a service can drop what it made for them.
Event<>& Replaced();

// The scene that was loaded singly; new objects go there.
const std::string& ActiveName();
bool IsLoaded(std::string_view name);
std::vector<std::string> LoadedNames();

// The root objects of every scene, the lasting ones first.
std::vector<SceneObject*> Roots();
// These search every scene, and find active objects only. They walk everything: keep the result.
Ref<SceneObject> Find(std::string_view name);
Ref<SceneObject> FindWithTag(std::string_view tag);

template <class T>
std::vector<Ref<T>> FindComponents() {
    std::vector<Ref<T>> found;
    for (SceneObject* root : Roots()) {
        for (const Ref<T>& component : root->GetComponentsInChildren<T>()) {
            if (component->Object().ActiveInHierarchy()) found.push_back(component);
        }
    }
    return found;
}

template <class T>
Ref<T> FindComponent() {
    const auto found = FindComponents<T>();
    return found.empty() ? nullptr : found.front();
}

} // namespace rz::Scenes
