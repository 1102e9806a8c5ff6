/*
 * Opens the SDL window with its OpenGL ES context and turns SDL's events into the game's input.
 * With a window, the input service's polling event drives Poll, which empties SDL's queue and
 * sends on keys, text, mouse and touches. Positions leave here in pixels, using the size and
 * density that ReadSize last stored. Without a window SDL draws offscreen and Poll is not
 * subscribed.
 */
#include "platform/display/Display.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

#include "platform/display/Screen.h"
#include "platform/input/InputState.h"
#include "platform/scene/Engine.h"

namespace rz {
namespace {

using Kind = InputEvent::Kind;

// The text is the name of the key, such as "Return". Typed characters arrive separately, as Text
// events.
void SendKey(const SDL_KeyboardEvent& key) {
    Input::Send({.kind = key.type == SDL_KEYUP ? Kind::KeyUp
                         : key.repeat          ? Kind::KeyRepeat
                                               : Kind::KeyDown,
                 .text = SDL_GetKeyName(key.keysym.sym),
                 .shift = (key.keysym.mod & KMOD_SHIFT) != 0,
                 .control = (key.keysym.mod & KMOD_CTRL) != 0});
}

// SDL gives mouse positions in window units, and the density turns them into pixels.
void SendMotion(const SDL_MouseMotionEvent& motion, float density) {
    const Vector2 position = Vector2(motion.x, motion.y) * density;
    const Vector2 delta = Vector2(motion.xrel, motion.yrel) * density;
    Input::Send({motion.state & SDL_BUTTON_LMASK ? Kind::PointerMove : Kind::Hover, 0, position, delta});
    // Comes in addition to the move or hover above, so a drag with the right button alone sends
    // Hover and then RightDrag.
    if (motion.state & SDL_BUTTON_RMASK) Input::Send({Kind::RightDrag, 0, position, delta});
}

void SendFinger(const SDL_TouchFingerEvent& finger, Vector2 size) {
    const Kind kind = finger.type == SDL_FINGERDOWN ? Kind::PointerDown
                      : finger.type == SDL_FINGERUP ? Kind::PointerUp
                                                    : Kind::PointerMove;
    // Finger ids start at 1 because the mouse is pointer 0. SDL gives finger positions as
    // fractions of the window, so 0.5 across a width of 1920 is 960.
    Input::Send({kind, static_cast<int>(finger.fingerId & 0xFFFFFF) + 1, Vector2(finger.x, finger.y) * size});
}

// Under the leak checker, the GL driver and what it loaded stay loaded after the display closes. Otherwise what they
// keep to the end comes from a module that is gone, which no suppression can name.
void KeepDriverLoaded() {
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    std::vector<std::string> libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* found) {
            const std::string_view name = info->dlpi_name;
            // The main program is listed with an empty name and needs no keeping.
            if (!name.empty()) static_cast<std::vector<std::string>*>(found)->emplace_back(name);
            return 0;
        },
        &libraries);
    // RTLD_NOLOAD opens only what is already loaded, and RTLD_NODELETE then keeps it in memory
    // whatever is closed later.
    for (const std::string& library : libraries) dlopen(library.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
#endif
#endif
}

} // namespace

Display::Display() {
    try {
        Open();
    } catch (...) {
        // A constructor that throws does not run the destructor, so what Open had already made is
        // released here.
        Close();
        throw;
    }
    if (Engine::Current().Options().window) Service<InputState>().polling.Subscribe(this, &Display::Poll);
}

Display::~Display() {
    Close();
}

void Display::Open() {
    const EngineOptions& options = Engine::Current().Options();
    // The override priority wins over a driver named in the environment.
    if (!options.window) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // With a window, SDL turns an interrupt into SDL_QUIT, which Poll handles. Without one nobody
    // polls, so signals must keep their usual effect.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, options.window ? "0" : "1");
    // Otherwise a touch would arrive a second time as a mouse event.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Error("No display was found: {}", SDL_GetError());
    // With no display SDL falls back to a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // Naming a driver in SDL_VIDEODRIVER is taken as a deliberate choice and allows these two.
    if (options.window && (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        throw Error("No display was found: start the game from a desktop");
    }

    // These attributes apply to windows and contexts made afterwards, so they must come before
    // both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    _window = SDL_CreateWindow("Ruziruza", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
    if (_window) _context = SDL_GL_CreateContext(_window);
    // Also catches a window that failed, since no context is then tried.
    if (!_context) throw Error("OpenGL ES 3.0 is not available: {}", SDL_GetError());
    KeepDriverLoaded();
    ReadSize();
}

void Display::Close() {
    // Runs after a partly failed Open too, so each handle is tested. The context goes before the
    // window that it was made for.
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Display::ReadSize() {
    glm::ivec2 pixels;
    glm::ivec2 units;
    SDL_GL_GetDrawableSize(_window, &pixels.x, &pixels.y);
    SDL_GetWindowSize(_window, &units.x, &units.y);
    // At least 1 by 1, so that nobody divides by a zero size.
    _size = glm::max(pixels, 1);
    // Pixels per window unit: 2560 pixels across 1280 units give 2.
    _density = _size.x / static_cast<float>(std::max(units.x, 1));
}

void Display::Present() {
    SDL_GL_SwapWindow(_window);
}

void Display::SetSwapInterval(int interval) {
    SDL_GL_SetSwapInterval(interval);
}

void Display::Poll() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT: Engine::Current().Quit(); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: SendKey(event.key); break;
            case SDL_TEXTINPUT: Input::Send({.kind = Kind::Text, .text = event.text.text}); break;
            case SDL_MOUSEMOTION: SendMotion(event.motion, _density); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Leaves the switch only, so other buttons still reach eventArrived.
                if (event.button.button != SDL_BUTTON_LEFT) break;
                Input::Send({event.button.state == SDL_PRESSED ? Kind::PointerDown : Kind::PointerUp, 0,
                             Vector2(event.button.x, event.button.y) * _density});
                break;
            case SDL_MOUSEWHEEL:
                // The position is in pixels, but the second vector is the scroll amount and is not
                // scaled by the density.
                Input::Send({Kind::Wheel, 0, Vector2(event.wheel.mouseX, event.wheel.mouseY) * _density,
                             Vector2(event.wheel.preciseX, event.wheel.preciseY)});
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: SendFinger(event.tfinger, _size); break;
            case SDL_WINDOWEVENT:
                // Sent for changes by the user and by the program alike. Later events in the same
                // loop already use the new density.
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) ReadSize();
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) focusChanged.Raise(true);
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                    // Keys let go while another window has the focus are not reported here and
                    // would seem held. Releasing comes first, so that listeners of focusChanged
                    // find them up.
                    Input::ReleaseAll();
                    focusChanged.Raise(false);
                }
                break;
            default: break;
        }
        // Raised for each event, also those that the switch ignores, and after the input made from
        // it was sent.
        eventArrived.Raise(event);
    }
}

Vector2 Screen::Size() {
    // Before a display exists, the size asked for in the options stands in for the real one.
    if (const Display* display = FindService<Display>()) return display->Size();
    const EngineOptions& options = Engine::Current().Options();
    return {options.width, options.height};
}

} // namespace rz
