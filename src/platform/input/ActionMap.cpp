/*
 * Turns the gamepad's controls into action values, frame by frame. Update joins each moved control
 * with the held shoulder buttons into a chord and gives its value to the first binding with that
 * chord. `_values` and `_before` are indexed like `bindings` and hold this frame and the last,
 * which is how a release is noticed. Rebound chords live in `_chords`, beside the defaults, and
 * only the differences go to the preferences.
 */
#include "platform/input/ActionMap.h"

#include <algorithm>

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/input/Gamepad.h"
#include "platform/json/Json.h"
#include "platform/preferences/Preferences.h"
#include "platform/scene/Engine.h"

namespace rz {
namespace {

constexpr std::string_view preference = "GAMEPAD_BINDINGS";
constexpr float pressedFrom = 0.5f;
// By the shoulder buttons that are held: the left counts 1, and the right 2.
constexpr std::string_view prefixes[] = {"", "leftshoulder ", "rightshoulder ", "leftshoulder rightshoulder "};

// A prefix that is not empty ends in a space, so a control's name can follow at once.
std::string HeldPrefix() {
    return std::string(prefixes[(Gamepad::Value("leftshoulder") > 0) + 2 * (Gamepad::Value("rightshoulder") > 0)]);
}

bool IsShoulder(const Gamepad::Control& control) {
    return control.name.ends_with("shoulder");
}

// Without a space, rfind gives npos, and npos + 1 wraps to 0, so the whole chord is returned.
std::string_view ControlOf(std::string_view chord) {
    return chord.substr(chord.rfind(' ') + 1);
}

// The part before the control must equal one of the prefixes, order included, because Update
// compares chords as whole text. "rightshoulder leftshoulder a" is therefore refused.
bool IsChord(std::string_view chord) {
    const std::string_view name = ControlOf(chord);
    const auto control = std::ranges::find(Gamepad::Controls(), name, &Gamepad::Control::name);
    return control != Gamepad::Controls().end() && !IsShoulder(*control) &&
           std::ranges::count(prefixes, chord.substr(0, chord.size() - name.size())) > 0;
}

// Two bindings can share an action, one for each way of an axis. The minus keeps their stored
// entries apart.
std::string StoredName(const ActionBinding& binding) {
    return binding.direction < 0 ? binding.action + "-" : binding.action;
}

} // namespace

void ActionMap::Update() {
    _before.swap(_values);
    _values.assign(bindings.size(), 0);
    // Clearing `_before` too means that switching the map off, or losing the pad, does not count
    // as a release.
    if (!enabled || !Gamepad::IsConnected()) return _before.clear();
    const auto press = [this](const std::string& chord, float value) {
        for (size_t i = 0; i < bindings.size(); ++i) {
            if (ChordOf(i) != chord) continue;
            _values[i] = value;
            return true;
        }
        return false;
    };
    for (const Gamepad::Control& control : Gamepad::Controls()) {
        const float value = Gamepad::Value(control.name);
        if (value == 0) continue;
        const std::string name(control.name);
        // The plain name is tried only if no binding has the full chord. With the left shoulder
        // held, "a" acts alone unless "leftshoulder a" is bound.
        if (!press(HeldPrefix() + name, value)) press(name, value);
    }
}

// Opposite bindings of one action offset each other: 0.8 with direction 1 and 0.3 with direction
// -1 give 0.5. The loop is bounded by `values`, which may be empty while there are bindings.
float ActionMap::Sum(std::string_view action, const std::vector<float>& values) const {
    float sum = 0;
    for (size_t i = 0; i < values.size(); ++i) {
        if (values[i] != 0 && bindings[i].action == action) sum += values[i] * bindings[i].direction;
    }
    return sum;
}

bool ActionMap::Held(std::string_view action) const {
    // An action that is pushed the negative way never counts as held.
    return Value(action) > pressedFrom;
}

bool ActionMap::Released(std::string_view action) const {
    return Sum(action, _before) > pressedFrom && !Held(action);
}

const std::string& ActionMap::ChordOf(size_t binding) const {
    return _chords.empty() ? bindings[binding].chord : _chords[binding];
}

void ActionMap::Rebind(size_t binding, const std::string& chord) {
    // The first rebinding copies the defaults, so that from then on ChordOf finds an entry for
    // each binding.
    for (size_t i = _chords.size(); i < bindings.size(); ++i) _chords.push_back(bindings[i].chord);
    // If jump has "a" and fire has "b", giving "b" to jump leaves fire with "a".
    std::ranges::replace(_chords, chord, std::string(_chords[binding]));
    _chords[binding] = chord;
}

void ActionMap::LoadBindings() {
    RestoreDefaults();
    try {
        // Parsing comes before the first Rebind, so text that cannot be parsed leaves the defaults
        // in place.
        const Json stored = Json::Parse(Service<Preferences>().GetString(preference));
        for (size_t i = 0; i < bindings.size(); ++i) {
            const auto chord = stored[StoredName(bindings[i])].Text();
            if (chord && IsChord(*chord)) Rebind(i, *chord);
        }
    } catch (const Error& error) {
        Log::Warning("The gamepad's stored bindings are damaged: {}", error.what());
    }
}

void ActionMap::SaveBindings() const {
    Json::Object changed;
    for (size_t i = 0; i < bindings.size(); ++i) {
        // Bindings that still have their default are left out, so they follow the default if it
        // changes later.
        if (ChordOf(i) != bindings[i].chord) changed[StoredName(bindings[i])] = ChordOf(i);
    }
    Service<Preferences>().Set(preference, Json(changed).Write());
}

std::optional<std::string> ActionMap::HeldChord() {
    for (const Gamepad::Control& control : Gamepad::Controls()) {
        // The threshold keeps a slightly moved stick from being taken for the player's choice.
        if (!IsShoulder(control) && Gamepad::Value(control.name) > pressedFrom) {
            return HeldPrefix().append(control.name);
        }
    }
    return {};
}

std::string ActionMap::Caption(std::string_view chord) {
    std::string held;
    std::string_view pressed;
    // Shoulders are added in the order of the table: "leftshoulder rightshoulder a" gives "LB + RB
    // + A".
    for (const Gamepad::Control& control : Gamepad::Controls()) {
        if (control.name == ControlOf(chord)) pressed = control.caption;
        if (IsShoulder(control) && chord.find(control.name) != chord.npos) held.append(control.caption).append(" + ");
    }
    return held.append(pressed);
}

std::string_view ActionMap::Arrow(std::string_view chord) {
    const auto control = std::ranges::find(Gamepad::Controls(), ControlOf(chord), &Gamepad::Control::name);
    return control == Gamepad::Controls().end() ? "" : control->arrow;
}

} // namespace rz
