#pragma once

#include "platform/core/Event.h"
#include "platform/core/Math.h"

struct SDL_Window;
union SDL_Event;

namespace rz {

// The window, or an off-screen surface, with its GL ES 3.0 context; it turns the window's events into Input's.
// A service, so a run that never draws never opens it. Throws an Error when there is no display or no GL ES 3.
class Display final : public Tracked {
public:
    Display();
    ~Display() override;

    Vector2 Size() const { return _size; }
    void Present();
    // 0 presents at once; N waits for every Nth refresh.
    void SetSwapInterval(int interval);

    // For the engine's other devices.
    Event<const SDL_Event&> eventArrived;
    Event<bool> focusChanged;

private:
    void Open();
    void Close();
    void Poll();
    void ReadSize();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    Vector2 _size;
    // Pixels to a unit of the window's own coordinates.
    float _density = 1;
};

} // namespace rz
