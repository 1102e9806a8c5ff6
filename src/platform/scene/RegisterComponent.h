#pragma once

#include "platform/reflect/TypeOf.h"
#include "platform/scene/ComponentRegistry.h"

// Makes a described component known by its class name. Put it in the component's source file, where the
// classes that its handles point to are included.
#define RZ_COMPONENT(Class)                                   \
    [[maybe_unused]] static const bool registered##Class =    \
        RegisterComponentType({&typeid(Class), TypeOf<Class>, \
                               [](SceneObject& object) -> Component& { return object.AddComponent<Class>(); }})
