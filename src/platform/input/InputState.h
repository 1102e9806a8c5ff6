#pragma once

#include <set>

#include "platform/core/Event.h"
#include "platform/input/Input.h"

namespace rz {

// The service behind Input.h.
struct InputState final : Tracked {
    InputState();

    void BeginFrame();
    void Apply(const InputEvent& event);

    // Devices send their events from here, so that they count in the same frame.
    Event<> polling;

    std::vector<InputEvent> queued;
    std::vector<InputEvent> events;
    std::vector<Touch> touches;
    std::set<std::string, std::less<>> held, pressed, released;
    Vector2 mouse;
    bool keyboardInUse = false;
    bool captured = false;
    bool keysHidden = false;
};

} // namespace rz
