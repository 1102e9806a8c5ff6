/*
 * Loads, unloads and searches scenes on top of World. Load has the template read in the
 * background, then queues its activation with WhenSettling; Activate builds the scene, and for a
 * single load releases unused assets and raises the replaced event before it reports back. The
 * searches walk the root objects of all scenes, the lasting one included, though LoadedNames
 * leaves that one out.
 */
#include "platform/scene/Scenes.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

#include <algorithm>

#include "platform/assets/AssetCache.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/World.h"
#include "platform/templates/Template.h"

namespace rz::Scenes {
namespace {

struct Request {
    std::string address;
    Mode mode;
    Owner owner;
    LoadCallbacks callbacks;

    void Fail(const std::string& reason) const {
        // With the owner gone or no callback given, the reason goes to the log instead.
        if (owner && callbacks.failed) return callbacks.failed(reason);
        Log::Error("Cannot load the scene {}: {}", address, reason);
    }

    void Activate(const Template& scene) const {
        try {
            // The name is the address without folders and extension: "levels/Town.xml" gives
            // "Town". An exception from here ends the request in Fail, so neither the replaced
            // event nor `loaded` follows.
            Service<World>().AddScene(
                Path(address).stem(), mode == Mode::Single, [&](SceneObject& root) { scene.BuildScene(root); },
                owner ? callbacks.ready : nullptr);
        } catch (const std::exception& exception) {
            return Fail(exception.what());
        }
        if (mode == Mode::Single) {
            AssetCache::ReleaseUnused();
            Service<World>().replaced.Raise();
        }
#ifdef __GLIBC__
        // Decoding leaves the workers' heaps full of holes that the game has no use for.
        malloc_trim(0);
#endif
        // The owner is asked again, as it may have gone since `ready` was passed on.
        if (owner && callbacks.loaded) callbacks.loaded();
    }
};

Ref<SceneObject> FindActive(std::string SceneObject::* member, std::string_view text) {
    Ref<SceneObject> found;
    for (SceneObject* root : Roots()) {
        root->ForEach([&](SceneObject& object) {
            // ForEach cannot be stopped early, so `!found` keeps the first match while the walk
            // runs on.
            if (!found && object.ActiveInHierarchy() && object.*member == text) found = object;
        });
    }
    return found;
}

} // namespace

void Load(const std::string& address, Mode mode, Owner owner, LoadCallbacks callbacks) {
    const Request request{address, mode, owner, std::move(callbacks)};
    Template::LoadInBackground(
        Service<World>().LastingScene(), address,
        [request](std::shared_ptr<Template> scene) {
            // Capturing the template keeps it alive until the scene is built from it, and the copy
            // of the request carries the callbacks along.
            Service<World>().WhenSettling([request, scene] { request.Activate(*scene); });
        },
        [request](const std::string& reason) { request.Fail(reason); });
}

void Unload(const std::string& name) {
    // The name is captured by value, since the caller's string may be gone by the time this runs.
    Service<World>().WhenSettling([name] { Service<World>().RemoveScene(name); });
}

Event<>& Replaced() {
    return Service<World>().replaced;
}

const std::string& ActiveName() {
    return Service<World>().ActiveScene().name;
}

bool IsLoaded(std::string_view name) {
    return std::ranges::count(LoadedNames(), name) > 0;
}

std::vector<std::string> LoadedNames() {
    std::vector<std::string> names;
    for (const auto& scene : Service<World>().AllScenes()) {
        if (scene.get() != &Service<World>().LastingScene()) names.push_back(scene->name);
    }
    return names;
}

std::vector<SceneObject*> Roots() {
    std::vector<SceneObject*> roots;
    for (const auto& scene : Service<World>().AllScenes())
        std::ranges::copy(scene->Children(), std::back_inserter(roots));
    return roots;
}

Ref<SceneObject> Find(std::string_view name) {
    return FindActive(&SceneObject::name, name);
}

Ref<SceneObject> FindWithTag(std::string_view tag) {
    return FindActive(&SceneObject::tag, tag);
}

} // namespace rz::Scenes
