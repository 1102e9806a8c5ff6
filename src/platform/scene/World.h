#pragma once

#include <array>
#include <map>

#include "platform/scene/Component.h"

namespace rz {

// Owns the scenes, steps their components and carries out destruction. The game uses Scenes.h instead.
class World {
public:
    World();

    SceneObject& ActiveScene() { return *_scenes[1]; }
    SceneObject& LastingScene() { return *_scenes[0]; }
    // The lasting scene comes first, then the active one.
    const std::vector<std::unique_ptr<SceneObject>>& AllScenes() const { return _scenes; }

    // `fill` builds the new scene while it sleeps. If it throws, the loaded scenes stay as they were.
    void AddScene(const std::string& name, bool replaceOthers, const std::function<void(SceneObject&)>& fill,
                  const Action& beforeWaking);
    void RemoveScene(std::string_view name);
    // Runs when the frame's components have been stepped, where scenes can come and go.
    void WhenSettling(Action change) { _changes.push_back(std::move(change)); }

    void Enlist(Component& component);
    void DestroyLater(Ref<SceneObject> object) { _doomedObjects.push_back(object); }
    void DestroyLater(Ref<Component> component) { _doomedComponents.push_back(component); }

    void StartNewComponents();
    void Step(ComponentStep step);
    void Settle();
    void DestroyEverything();

    // Raised once a scene that was loaded singly stands in place of the others.
    Event<> replaced;

private:
    struct Entry {
        Ref<Component> component;
        unsigned enabling;

        bool Holds() const { return component && component->_enabling == enabling; }
    };

    void FlushDestruction();
    void Retire(SceneObject& object);
    void Unload(size_t sceneIndex);

    std::vector<std::unique_ptr<SceneObject>> _scenes;
    std::vector<Entry> _newlyEnabled;
    // By ComponentStep, then by execution order.
    std::array<std::map<int, std::vector<Entry>>, 3> _stepped;
    std::vector<Ref<SceneObject>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
    std::vector<Action> _changes;
};

} // namespace rz
