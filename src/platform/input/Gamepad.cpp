/*
 * Reads one SDL game controller into a table of values, once in each DispatchInput phase, so that
 * queries between two readings agree. `values` is indexed like `controls`, and Source translates a
 * control's name into SDL's button or axis. The virtual pad is written through SDL's joystick
 * calls and comes back through the same reading as a real one. PlugVirtual must come before
 * SetVirtual.
 */
#include "platform/input/Gamepad.h"

#include <SDL.h>
#include <algorithm>
#include <array>

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/scene/Engine.h"

namespace rz {
namespace {

constexpr float deadZone = 0.12f;
constexpr float fullTravel = SDL_JOYSTICK_AXIS_MAX;

// clang-format off
constexpr Gamepad::Control controls[] = {
    {"a", "A"}, {"b", "B"}, {"x", "X"}, {"y", "Y"}, {"back", "Back"}, {"start", "Start"},
    {"leftstick", "LS"}, {"rightstick", "RS"}, {"leftshoulder", "LB"}, {"rightshoulder", "RB"},
    {"dpup", "D-pad", "north"}, {"dpdown", "D-pad", "south"},
    {"dpleft", "D-pad", "west"}, {"dpright", "D-pad", "east"},
    {"lefttrigger", "LT"}, {"righttrigger", "RT"},
    {"leftx-", "LS", "west"}, {"leftx+", "LS", "east"},
    {"lefty+", "LS", "north"}, {"lefty-", "LS", "south"},
    {"rightx-", "RS", "west"}, {"rightx+", "RS", "east"},
    {"righty+", "RS", "north"}, {"righty-", "RS", "south"},
};
// clang-format on

// Where SDL keeps a control.
struct Source {
    // For "lefty+" the name becomes "lefty" and the direction -1, as pushing up gives negative
    // numbers in SDL. For "leftx+" it is 1.
    explicit Source(std::string_view control) {
        const bool half = control.ends_with('+') || control.ends_with('-');
        const std::string name(control.substr(0, control.size() - half));
        // A name that is not a button or not an axis gives SDL's invalid value. Callers test the
        // axis to tell which of the two they have.
        button = SDL_GameControllerGetButtonFromString(name.c_str());
        axis = SDL_GameControllerGetAxisFromString(name.c_str());
        // This is true for buttons as well, so it means something only once the axis is known to
        // be valid.
        trigger = !half;
        // SDL's sticks count downwards.
        if (half) direction = control.ends_with('+') != name.ends_with('y') ? 1 : -1;
    }

    SDL_GameControllerButton button;
    SDL_GameControllerAxis axis;
    bool trigger;
    float direction = 1;
};

// An unknown name gives the size of the table, which callers must check before they index with it.
size_t IndexOf(std::string_view control) {
    return std::ranges::find(controls, control, &Gamepad::Control::name) - controls;
}

class Pads final : public Tracked {
public:
    Pads() {
        if (Engine::Current().Options().window) Start();
    }

    ~Pads() override {
        if (_started) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    void Start() {
        // A second start would subscribe Read twice and leave one subsystem start without its
        // quit.
        if (_started) return;
        // With a window, SDL rests the pad while the focus is elsewhere.
        if (!Engine::Current().Options().window) {
            // SDL looks at these hints as it starts, so they are set first. Without the second,
            // SDL could take over the signals that stop a program from a terminal.
            SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        }
        _started = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
        if (!_started) return Log::Warning("Gamepads are not available: {}", SDL_GetError());
        Engine::Current().At(Phase::DispatchInput).Subscribe(this, &Pads::Read);
    }

    SDL_GameController* pad = nullptr;
    SDL_Joystick* virtualPad = nullptr;
    std::array<float, std::size(controls)> values{};

private:
    void Read() {
        SDL_GameControllerUpdate();
        // The pointer becomes null along with the closing, so the loop below can pick another pad
        // in the same frame.
        if (pad && !SDL_GameControllerGetAttached(pad)) SDL_GameControllerClose(std::exchange(pad, nullptr));
        for (int i = 0; !pad && i < SDL_NumJoysticks(); ++i) {
            const bool seen = Engine::Current().Options().window || SDL_JoystickIsVirtual(i);
            if (seen && SDL_IsGameController(i)) pad = SDL_GameControllerOpen(i);
        }
        // Without a pad the values go to 0, so nothing stays pressed after it is unplugged.
        for (size_t i = 0; i < values.size(); ++i) values[i] = pad ? Read(Source(controls[i].name)) : 0;
    }

    float Read(const Source& source) const {
        if (source.axis == SDL_CONTROLLER_AXIS_INVALID) return SDL_GameControllerGetButton(pad, source.button);
        // The travel beyond the dead zone is stretched over the whole range: at 0.56 the value is
        // (0.56 - 0.12) / 0.88 = 0.5.
        return InverseLerp(deadZone, 1, source.direction * SDL_GameControllerGetAxis(pad, source.axis) / fullTravel);
    }

    bool _started = false;
};

} // namespace

std::span<const Gamepad::Control> Gamepad::Controls() {
    return controls;
}

bool Gamepad::IsConnected() {
    return Service<Pads>().pad;
}

float Gamepad::Value(std::string_view control) {
    const size_t index = IndexOf(control);
    return index < std::size(controls) ? Service<Pads>().values[index] : 0;
}

void Gamepad::PlugVirtual(bool plugged) {
    Pads& pads = Service<Pads>();
    if (plugged == (pads.virtualPad != nullptr)) return;
    if (!plugged) {
        SDL_JoystickClose(std::exchange(pads.virtualPad, nullptr));
        // Detaching a device moves the later ones down by one, so the loop runs from the end.
        for (int i = SDL_NumJoysticks(); i-- > 0;) {
            if (SDL_JoystickIsVirtual(i)) SDL_JoystickDetachVirtual(i);
        }
        return;
    }
    // A run without a window has not started SDL's controllers yet, and a pad can be attached only
    // after that.
    pads.Start();
    pads.virtualPad = SDL_JoystickOpen(SDL_JoystickAttachVirtual(
        SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0));
    if (!pads.virtualPad) throw Error("No virtual gamepad: {}", SDL_GetError());
    // Puts the triggers at the low end of their axes, as the middle would read as half pressed.
    SetVirtual("lefttrigger", 0);
    SetVirtual("righttrigger", 0);
}

void Gamepad::SetVirtual(std::string_view control, float value) {
    SDL_Joystick* pad = Service<Pads>().virtualPad;
    if (!pad) throw Error("no gamepad is plugged in");
    if (IndexOf(control) == std::size(controls)) throw Error("a gamepad has no {}", control);
    const Source source(control);
    if (source.axis == SDL_CONTROLLER_AXIS_INVALID) {
        SDL_JoystickSetVirtualButton(pad, source.button, value > 0);
        return;
    }
    // A trigger rests at the low end of its axis.
    const float share = source.trigger ? 2 * Clamp01(value) - 1 : source.direction * Clamp01(value);
    // A trigger at 0.5 goes to 2 * 0.5 - 1 = 0, the middle of its axis. The two ways of a stick
    // share one axis, so "leftx+" at 0 also undoes "leftx-".
    SDL_JoystickSetVirtualAxis(pad, source.axis, static_cast<Sint16>(share * fullTravel));
}

} // namespace rz
