/*
 * Keeps the scenes in a vector, with the lasting scene in slot 0 and the active one in slot 1, and
 * moves their components through a frame. Enabled components are queued, started by execution
 * order, then filed under the steps they take part in, from where Step calls them. An Entry notes
 * the _enabling it was made for, so it lapses by itself once that number changes or the component
 * is gone. Requests for destruction and scene changes are queued too, and Settle carries them out.
 */
#include "platform/scene/World.h"

#include <algorithm>

#include "platform/scene/Census.h"

namespace rz {

World::World() {
    for (const char* name : {"(lasting)", "(empty)"}) {
        _scenes.emplace_back(new SceneObject(name));
        _scenes.back()->Wake();
    }
}

void World::AddScene(const std::string& name, bool replaceOthers, const std::function<void(SceneObject&)>& fill,
                     const Action& beforeWaking) {
    std::unique_ptr<SceneObject> owned(new SceneObject(name));
    SceneObject& scene = *owned;
    scene._asleep = true;
    fill(scene);
    if (beforeWaking) Guard(beforeWaking);

    // Counts the scenes to replace, leaving out the lasting one. With lasting, A and B loaded this
    // is 2: after the push, two calls of Unload(1) remove A and B, and the new scene slides into
    // slot 1.
    const size_t others = _scenes.size() - 1;
    _scenes.push_back(std::move(owned));
    for (size_t i = 0; replaceOthers && i < others; ++i) Unload(1);
    scene.Wake();
}

void World::RemoveScene(std::string_view name) {
    // Starting at 1 spares the lasting scene, and the size check spares the last remaining other,
    // as ActiveScene needs slot 1.
    for (size_t i = 1; i < _scenes.size() && _scenes.size() > 2; ++i) {
        if (_scenes[i]->name == name) return Unload(i);
    }
}

void World::Unload(size_t sceneIndex) {
    Retire(*_scenes[sceneIndex]);
    _scenes.erase(_scenes.begin() + static_cast<std::ptrdiff_t>(sceneIndex));
}

void World::Enlist(Component& component) {
    const auto& steps = component._traits.steps;
    // A component that has started and takes part in no step has nothing to wait for, so it gets
    // no entry.
    if (!component._started || std::ranges::any_of(steps, std::identity())) {
        _newlyEnabled.push_back({component, component._enabling});
    }
}

void World::StartNewComponents() {
    while (!_newlyEnabled.empty()) {
        // The queue is emptied before any OnStart runs, so components enabled by one land in the
        // fresh queue and get the next round of the loop.
        std::vector<Entry> entries = std::exchange(_newlyEnabled, {});
        std::erase_if(entries, [](const Entry& entry) { return !entry.Holds(); });
        // Stable, so components of equal order start in the order they were enabled.
        std::ranges::stable_sort(entries, {}, [](const Entry& entry) { return entry.component->_traits.order; });
        for (const Entry& entry : entries) {
            Component& component = *entry.component;
            // Checked again here, because an OnStart earlier in this round may have disabled or
            // doomed this component.
            if (!entry.Holds() || component.IsDoomed()) continue;
            // The flag is set before the call, so a component that is enabled again later does not
            // get a second OnStart.
            if (!std::exchange(component._started, true)) Guard([&] { component.OnStart(); });
            for (size_t step = 0; step < _stepped.size(); ++step) {
                if (component._traits.steps[step]) _stepped[step][component._traits.order].push_back(entry);
            }
        }
    }
}

void World::Step(ComponentStep step) {
    // Indexed by the value of ComponentStep, as _stepped is, so the order here must match that
    // enum.
    static constexpr void (Component::* callbacks[])() = {&Component::OnPhysicsStep, &Component::OnFrame,
                                                          &Component::OnLateFrame};
    const auto index = static_cast<size_t>(step);
    StartNewComponents();
    for (auto& [order, entries] : _stepped[index]) {
        std::erase_if(entries, [](const Entry& entry) { return !entry.Holds(); });
        for (const Entry& entry : entries) {
            // Components enabled by a callback wait in _newlyEnabled, so this vector does not grow
            // under the loop. Those disabled or doomed by one are skipped at once, and their
            // lapsed entries are erased at the next step.
            if (entry.Holds() && !entry.component->IsDoomed()) Guard([&] { (*entry.component.*callbacks[index])(); });
        }
    }
}

void World::Settle() {
    FlushDestruction();
    // Changes queued by a change go into the emptied list and wait for the next Settle.
    for (const Action& change : std::exchange(_changes, {})) Guard(change);
    // What appeared in this frame is started before it is seen.
    StartNewComponents();
    FlushDestruction();
}

void World::FlushDestruction() {
    // Retiring may doom more, so this repeats until both lists stay empty.
    while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
        for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
            if (!component) continue;
            component->Retire();
            SceneObject& object = component->Object();
            const auto place = std::ranges::find(object._components, component.Get(), &std::unique_ptr<Component>::get);
            // Holds the component until the end of this pass, so its destructor runs only after
            // the object's list no longer has the emptied slot.
            const std::unique_ptr<Component> last = std::move(*place);
            object._components.erase(place);
            Census::CountComponents(-1);
            object.StructureChanged();
        }
        for (const Ref<SceneObject>& object : std::exchange(_doomedObjects, {})) {
            if (!object) continue;
            Retire(*object);
            object->Detach();
        }
    }
}

void World::Retire(SceneObject& object) {
    // The whole subtree is marked before anything is switched off, so code that runs during
    // SetActive already finds every object doomed.
    object.ForEach([](SceneObject& each) { each._doomed = true; });
    const auto components = object.GetComponentsInChildren<Component>();
    object.SetActive(false);
    for (const Ref<Component>& component : components) component->Retire();
}

// Retires every scene before freeing any children, so no component is retired after objects of
// another scene are gone. The children are moved out first, which leaves each scene's list empty
// while they are destroyed.
void World::DestroyEverything() {
    _changes.clear();
    // The lasting managers go last, as everything else leans on them.
    for (size_t i = _scenes.size(); i-- > 0;) Retire(*_scenes[i]);
    for (const auto& scene : _scenes) std::exchange(scene->_children, {}).clear();
}

} // namespace rz
