/*
 * Turns queued input events into the state that the queries read. Send only adds to the queue; in
 * the ReadDevices phase BeginFrame lets the devices add theirs, takes the queue over, clears the
 * marks of the last frame and applies the events in order. Everything is kept in one InputState
 * service.
 */
#include "platform/input/Input.h"

#include "platform/input/InputState.h"
#include "platform/scene/Engine.h"

namespace rz {

using Kind = InputEvent::Kind;

InputState::InputState() {
    Engine::Current().At(Phase::ReadDevices).Subscribe(this, &InputState::BeginFrame);
}

void InputState::BeginFrame() {
    polling.Raise();
    // The queue is left empty, so whatever is sent during the frame waits for the next one.
    events = std::exchange(queued, {});
    pressed.clear();
    released.clear();
    // A touch that ended was listed for one frame, and goes before new events are applied.
    std::erase_if(touches, [](const Touch& touch) { return touch.ended; });
    for (Touch& touch : touches) {
        touch.began = false;
        touch.delta = {};
    }
    // The key that ends the typing is not meant for the game either.
    keysHidden = captured;
    for (const InputEvent& event : events) Apply(event);
}

void InputState::Apply(const InputEvent& event) {
    switch (event.kind) {
        case Kind::PointerDown:
            touches.push_back(
                {.id = event.pointer, .position = event.position, .start = event.position, .began = true});
            mouse = event.position;
            break;
        case Kind::PointerMove:
        case Kind::PointerUp:
        case Kind::PointerCancel:
            for (Touch& touch : touches) {
                // An ended touch is passed over because its id may already be in use again: a
                // release and a new press in one frame leave two entries with the same id.
                if (touch.id != event.pointer || touch.ended) continue;
                // Several moves in a frame add up: from 10 to 14 to 20 makes a delta of 10.
                touch.delta += event.position - touch.position;
                touch.position = mouse = event.position;
                touch.ended = event.kind != Kind::PointerMove;
            }
            break;
        case Kind::Hover: mouse = event.position; break;
        case Kind::KeyDown:
            keyboardInUse = true;
            // Only a key that was not yet held counts as pressed, so a repeated KeyDown changes
            // nothing.
            if (held.insert(event.text).second) pressed.insert(event.text);
            break;
        case Kind::KeyUp:
            // A key that goes down and up within one frame ends in both `pressed` and `released`,
            // but not in `held`.
            if (held.erase(event.text)) released.insert(event.text);
            break;
        default: break;
    }
}

namespace {

InputState& State() {
    return Service<InputState>();
}

} // namespace

void Input::Send(InputEvent event) {
    State().queued.push_back(std::move(event));
}

void Input::ReleaseAll() {
    // These events are only queued, so the touches and keys remain as they are until the next
    // frame, and the loops run over unchanged lists.
    for (const Touch& touch : State().touches) {
        if (!touch.ended) Send({.kind = Kind::PointerCancel, .pointer = touch.id, .position = touch.position});
    }
    for (const std::string& key : State().held) Send({.kind = Kind::KeyUp, .text = key});
}

std::span<const InputEvent> Input::Events() {
    return State().events;
}

std::span<const Touch> Input::Touches() {
    return State().touches;
}

Vector2 Input::MousePosition() {
    return State().mouse;
}

bool Input::KeyboardInUse() {
    return State().keyboardInUse;
}

bool Input::KeyHeld(std::string_view name) {
    return !KeyboardCaptured() && State().held.contains(name);
}

bool Input::KeyPressed(std::string_view name) {
    return !KeyboardCaptured() && State().pressed.contains(name);
}

bool Input::KeyReleased(std::string_view name) {
    return !KeyboardCaptured() && State().released.contains(name);
}

void Input::MarkOnInterface(int id) {
    for (Touch& touch : State().touches) touch.onInterface |= touch.id == id;
}

void Input::CaptureKeyboard(bool captured) {
    State().captured = captured;
}

bool Input::KeyboardCaptured() {
    // `keysHidden` is the capture as it stood when the frame began, so keys stay hidden for the
    // rest of the frame in which the capture ends.
    return State().captured || State().keysHidden;
}

} // namespace rz
