#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/reflect/Describe.h"

namespace rz {

// A chord is a control of the gamepad, after the shoulder buttons that are held with it: "leftshoulder dpup".
struct ActionBinding {
    std::string action;
    std::string chord;
    // -1 for the lower half of an axis.
    float direction = 1;
    // Keys of the translation. A heading starts a group in a list of bindings.
    std::string title;
    std::string heading;
};
BOOST_DESCRIBE_STRUCT(ActionBinding, (), (action, chord, direction, title, heading))

// Gives the gamepad's controls the names of actions. While shoulder buttons are held, a control that has a chord
// with them does only that, and any other does what it does alone.
class ActionMap {
public:
    // With their default chords.
    std::vector<ActionBinding> bindings;
    // While it is off, every action is at rest.
    bool enabled = true;

    // Once a frame.
    void Update();
    // -1..1; 0 for an unknown action.
    float Value(std::string_view action) const { return Sum(action, _values); }
    bool Held(std::string_view action) const;
    bool Released(std::string_view action) const;

    const std::string& ChordOf(size_t binding) const;
    // A binding that had this chord gets the other's old one, so that none is left without.
    void Rebind(size_t binding, const std::string& chord);
    void RestoreDefaults() { _chords.clear(); }
    // In the preferences. Stored chords that do not fit the bindings are passed over.
    void LoadBindings();
    void SaveBindings() const;

    // What the player is pressing now, if it is more than the shoulder buttons.
    static std::optional<std::string> HeldChord();
    // Such as "LB + D-pad", and "north".
    static std::string Caption(std::string_view chord);
    static std::string_view Arrow(std::string_view chord);

private:
    float Sum(std::string_view action, const std::vector<float>& values) const;

    // By binding; empty while they are the defaults.
    std::vector<std::string> _chords;
    std::vector<float> _values;
    std::vector<float> _before;
};
BOOST_DESCRIBE_STRUCT(ActionMap, (), (bindings))

} // namespace rz
