#pragma once

#include "platform/core/Event.h"
#include "platform/reflect/Describe.h"
#include "platform/scene/SceneObject.h"

namespace rz {

enum class ComponentStep { Physics, Frame, LateFrame };

// Behaviour on a scene object, which owns it. In the order of a life:
//   OnAttach, (its members are set), OnBuild, OnCreate, OnEnable, OnStart, the steps, OnDisable, OnDestroy.
// An exception in one of them from OnCreate on is logged and ends that call only.
class Component : public Tracked {
public:
    // A class may hide this. Lower orders are created, started and stepped first; equal ones in the order of
    // the hierarchy, or of their enabling.
    static constexpr int ExecutionOrder = 0;

    SceneObject& Object() const { return *_object; }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Between OnEnable and OnDisable.
    bool IsActiveAndEnabled() const { return _live; }

    template <class T>
    Ref<T> GetComponent() const {
        return _object->GetComponent<T>();
    }

    // Calls a described operation after that much game time. CancelCalls and HasCall know it by its name.
    void Invoke(std::string_view operation, float seconds);

    // Just added to its object: the place to add the components that this one cannot do without.
    virtual void OnAttach() {}
    // A template has set its plain members and is about to make the object's children. Not called for a clone.
    virtual void OnBuild() {}
    // The object is active for the first time, even if this component is not enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    // Once, before its first step.
    virtual void OnStart() {}
    // Only a class that overrides one of these three is stepped.
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    // Only if it was created. Handles to everything that goes with it still hold.
    virtual void OnDestroy() {}
    // A style was applied at run time, past its setters.
    virtual void OnRestyled() {}

protected:
    // Makes this the singleton. If there is one already, destroys this one's object and returns false.
    template <class T>
    bool ClaimSingleton(Ref<T>& ins) {
        if (ins && ins.Get() != this) {
            Destroy(*_object);
            return false;
        }
        ins = static_cast<T*>(this);
        return true;
    }

private:
    friend class SceneObject;
    friend class World;
    friend void Destroy(Ref<Component> component);

    void Create();
    void SyncEnabled();
    void Retire();
    bool IsDoomed() const { return _doomed || _object->IsDoomed(); }

    SceneObject* _object = nullptr;
    ComponentTraits _traits;
    // Counts the enablings, so that a step list can tell an entry that is out of date.
    unsigned _enabling = 0;
    bool _enabled = true;
    bool _created = false;
    bool _started = false;
    bool _live = false;
    bool _doomed = false;

    BOOST_DESCRIBE_CLASS(Component, (), (), (), (_enabled))
};

// At the end of the frame; it is not stepped again meanwhile. An empty handle is ignored.
void Destroy(Ref<Component> component);

template <class T>
constexpr ComponentTraits ComponentTraits::Of() {
    // An override, public or not, hides the member that Component declares.
    using Inherited = void (Component::*)();
    return {T::ExecutionOrder, {!requires {requires std::same_as<decltype(&T::OnPhysicsStep), Inherited>;
}
, !requires { requires std::same_as<decltype(&T::OnFrame), Inherited>; },
    !requires { requires std::same_as<decltype(&T::OnLateFrame), Inherited>; }
} // namespace rz
}
;
}

} // namespace rz
