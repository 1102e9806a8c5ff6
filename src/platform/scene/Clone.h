#pragma once

#include "platform/scene/Component.h"

namespace rz {

// Copies an object with all that is under it: the described members of its components, and no other state.
// Handles and operations that pointed into the original point into the copy. The copy keeps the original's
// local pose and is always active itself, so a list can keep an inactive row to copy from.
SceneObject& Clone(SceneObject& original, Ref<SceneObject> parent = {});

template <std::derived_from<Component> T>
T& Clone(const Ref<T>& original, Ref<SceneObject> parent = {}) {
    return *Clone(original->Object(), parent).template GetComponent<T>();
}

} // namespace rz
