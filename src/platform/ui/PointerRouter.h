#pragma once

#include <map>

#include "platform/ui/PointerHandler.h"
#include "platform/ui/Widget.h"

namespace rz {

struct InputEvent;
class TextField;

// Hands the frame's touches, wheel and keys to the widgets. Owned by the UiSystem.
class PointerRouter {
public:
    void Dispatch();

    // The field that takes the keys, if any.
    Ref<TextField> focus;

private:
    struct Press {
        PointerEvent event;
        Ref<SceneObject> hit;
        // Those that were told of the down, and are owed an up.
        std::vector<Ref<Component>> pressed;
        Ref<Component> dragged;
    };

    void Handle(const InputEvent& event);
    void Down(int pointer, Vector2 position);
    void Move(int pointer, Vector2 position);
    void Up(int pointer, bool released);
    void KeyDown(const std::string& key);
    void Hover(Ref<SceneObject> over);
    Press& Begin(int pointer, Vector2 position, SceneObject& hit);
    static void BeginDrag(Press& press, bool atOnce);
    static void Release(Press& press);

    std::map<int, Press> _presses;
    // The pointer that stands for each key.
    std::map<std::string, int> _keys;
    Ref<SceneObject> _hovered;
};

template <class Handler>
std::vector<Ref<Component>> EnabledHandlers(const SceneObject& object) {
    std::vector<Ref<Component>> handlers;
    for (const auto& component : object.Components()) {
        if (component->Enabled() && dynamic_cast<Handler*>(component.get())) handlers.emplace_back(component.get());
    }
    return handlers;
}

// The nearest object with a PointerHandler, from this one upwards.
Ref<SceneObject> PointerReceiver(SceneObject& from);

} // namespace rz
