#pragma once

#include <span>
#include <string>

#include "platform/core/Math.h"

namespace rz {

// Positions are in pixels from the top left. The left mouse button is a finger; keys go by their SDL names
// ("Escape", "Left", "W").
struct InputEvent {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        // The pointer ended without a release, as when the window loses the focus.
        PointerCancel,
        // The mouse moved with no button down.
        Hover,
        // `delta.y` is in notches, positive away from the player.
        Wheel,
        // The mouse moved by `delta` with its right button down.
        RightDrag,
        KeyDown,
        KeyRepeat,
        KeyUp,
        Text,
    };

    Kind kind;
    int pointer = 0;
    Vector2 position;
    Vector2 delta;
    // The key's name, or the typed text.
    std::string text;
    bool shift = false;
    bool control = false;
};

struct Touch {
    int id;
    Vector2 position;
    Vector2 start;
    // Since the last frame.
    Vector2 delta;
    bool began = false;
    bool ended = false;
    // It began on a widget, so it is not meant for the scene.
    bool onInterface = false;
};

// The state of this frame. A window and a script feed it alike, through Send.
namespace Input {

// Takes effect at the start of the next frame.
void Send(InputEvent event);
// Ends every touch and releases every key.
void ReleaseAll();

std::span<const InputEvent> Events();
// A touch is still listed in the frame in which it ends.
std::span<const Touch> Touches();
Vector2 MousePosition();
// Whether a key has been pressed in this run, so that controls can show theirs.
bool KeyboardInUse();

bool KeyHeld(std::string_view name);
bool KeyPressed(std::string_view name);
bool KeyReleased(std::string_view name);

// For the interface. While a text field has the keyboard, the three key queries see nothing.
void MarkOnInterface(int touch);
void CaptureKeyboard(bool captured);
bool KeyboardCaptured();

} // namespace Input
} // namespace rz
