/*
 * Shared base for interface tests: Show builds a canvas from widget markup, Get finds widgets in
 * it, and the input helpers run a frame after each event, so that one is handled before the next
 * is sent.
 */
#pragma once

#include "platform/input/Input.h"
#include "platform/ui/Ui.h"
#include "support/EngineTest.h"

namespace rz {

// A canvas on a 1280x720 screen, where a reference pixel is a pixel.
class UiTest : public EngineTest {
protected:
    using Kind = InputEvent::Kind;

    void Show(std::string_view widgets) {
        Destroy(canvas);
        canvas = Build(fmt::format("<Canvas>{}</Canvas>", widgets));
        RunFrames(1);
    }

    template <class T = Widget>
    T& Get(std::string_view name) {
        // The widget must exist and have a T, as both results are dereferenced as they come.
        return *canvas->FindDeep(name)->GetComponent<T>();
    }

    void Send(InputEvent event) {
        Input::Send(std::move(event));
        RunFrames(1);
    }

    void Tap(Vector2 point) {
        Send({Kind::PointerDown, 0, point});
        Send({Kind::PointerUp, 0, point});
    }
    void Tap(std::string_view name) { Tap(Ui::CenterOf(Get(name))); }

    // A step a frame; the finger stays down.
    void Drag(Vector2 from, Vector2 to, int steps) {
        Send({Kind::PointerDown, 0, from});
        // The 1.0f keeps i / steps from being an integer division: 4 steps stop at 0.25, 0.5, 0.75
        // and 1.
        for (int i = 1; i <= steps; ++i) Send({Kind::PointerMove, 0, Lerp(from, to, 1.0f * i / steps)});
    }

    void Key(const std::string& name, bool control = false) {
        Send({.kind = Kind::KeyDown, .text = name, .control = control});
        Send({.kind = Kind::KeyUp, .text = name});
    }

    Ref<SceneObject> canvas;
};

} // namespace rz
