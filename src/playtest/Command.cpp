/*
 * Turns one line of a playtest script into a Command, a function that the Player runs later. Words
 * are read and checked while parsing, so a malformed line mostly fails before anything is played.
 * What depends on the running app, such as the screen size, the gizmo or a condition's outcome, is
 * looked up when the command runs. Each command owns copies of its arguments, because the Words
 * they came from are gone by then.
 */
#include "playtest/Command.h"

#include "platform/core/Text.h"
#include "platform/display/Screen.h"
#include "platform/gizmo/TransformGizmo.h"
#include "platform/input/Accelerometer.h"
#include "platform/input/Gamepad.h"
#include "platform/net/Reachability.h"
#include "platform/preferences/Preferences.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Time.h"
#include "playtest/Inspection.h"
#include "playtest/Player.h"

namespace rz::playtest {
namespace {

// Seconds that "until" waits when the line has no "within".
constexpr double defaultPatience = 30;

Preferences::Value ParsePreference(Words& words) {
    if (words.NextIsQuoted()) return words.Text();
    const std::string& word = words.Word();
    if (const auto integer = Text::ToNumber<int>(word)) return *integer;
    if (const auto integer = Text::ToNumber<std::int64_t>(word)) return *integer;
    if (const auto number = Text::ToNumber<float>(word)) return *number;
    throw Error("{} is not a number or a quoted text", word);
}

Vector2 ParsePoint(Words& words) {
    // The braces matter: they fix the order of evaluation, so x is read before y. Arguments in
    // parentheses could be read in either order.
    return {words.Number(), words.Number()};
}

// Where a finger takes a handle of the gizmo that is shown now.
Vector2 GripOf(const std::string& name) {
    const Ref<TransformGizmo> gizmo = TransformGizmo::Current();
    GizmoHandle handle = GizmoHandle::None;
    if (name == "x") handle = GizmoHandle::X;
    if (name == "y") handle = GizmoHandle::Y;
    if (name == "z") handle = GizmoHandle::Z;
    if (name == "all") handle = GizmoHandle::All;
    if (handle == GizmoHandle::None) throw Error("{} is not a handle: x, y, z or all", name);
    // No gizmo and a handle out of view end in the same error.
    const std::optional<Vector2> grip = gizmo ? gizmo->GripOnScreen(handle) : std::nullopt;
    if (!grip) throw Error("the handle {} is not shown", name);
    return *grip;
}

Command Hold(const std::string& target, double seconds) {
    return [=](Player& player) {
        player.Press(target);
        // One frame's unscaled time is taken off: at 0.02 s a frame, a hold of 1 s waits 0.98 s. A
        // tap asks for 0 s, so Wait is given a negative time and has to cope with it.
        player.Wait(seconds - Time::UnscaledDelta());
        player.Release(target);
    };
}

Command ParsePad(Words& words) {
    const std::string& word = words.Word();
    // These two words are taken before any control name, and no number follows them. Unlike
    // setting a control, plugging the pad runs no frame by itself.
    if (word == "on" || word == "off") return [on = word == "on"](Player&) { Gamepad::PlugVirtual(on); };
    return [word, value = static_cast<float>(words.Number())](Player& player) {
        Gamepad::SetVirtual(word, value);
        player.RunFrame();
    };
}

Command ParseAction(const std::string& verb, Words& words) {
    if (verb == "tap") return Hold(words.Word(), 0);
    if (verb == "hold") {
        // Read in a statement of its own, because the arguments of one call may be evaluated in
        // any order and the number could be taken first.
        const std::string& target = words.Word();
        return Hold(target, words.Number());
    }
    if (verb == "press") return [target = words.Word()](Player& player) { player.Press(target); };
    if (verb == "release") return [target = words.Word()](Player& player) { player.Release(target); };
    if (verb == "slide") {
        return [target = words.Word(), value = static_cast<float>(words.Number())](Player& player) {
            player.Slide(target, value);
        };
    }
    if (verb == "type")
        return [target = words.Word(), text = words.Text()](Player& player) { player.Type(target, text); };
    if (verb == "drag") {
        // Captures are initialised in the order written, which must match the order of the words.
        // Points are fractions of the screen: 0.5 0.25 on 1920 by 1080 is 960, 270. They are
        // scaled when the command runs, so one script fits any screen size.
        return [from = ParsePoint(words), to = ParsePoint(words), seconds = words.Number()](Player& player) {
            player.Drag(from * Screen::Size(), to * Screen::Size(), seconds);
        };
    }
    if (verb == "grab") {
        return [handle = words.Word(), by = ParsePoint(words), seconds = words.Number()](Player& player) {
            // The handle is located at run time, where the gizmo then stands. The second point is
            // an offset from it, again in fractions: 0.1 0 moves 192 across a screen 1920 wide.
            player.Drag(GripOf(handle), GripOf(handle) + by * Screen::Size(), seconds);
        };
    }
    if (verb == "wheel") {
        return [at = ParsePoint(words), notches = words.Number()](Player& player) {
            Input::Send({InputEvent::Kind::Wheel, 0, at * Screen::Size(), {0, notches}});
            player.RunFrame();
        };
    }
    if (verb == "twist") {
        return [degrees = static_cast<float>(words.Number())](Player& player) {
            // A full turn is a drag across the whole width, so 90 degrees on a screen 1920 wide is
            // a drag of 480.
            Input::Send({InputEvent::Kind::RightDrag, 0, Screen::Size() / 2.0f, {degrees / 360 * Screen::Size().x, 0}});
            player.RunFrame();
        };
    }
    if (verb == "key") {
        // The duration may be left out and is then 0.
        return [name = words.Text(), seconds = words.AtEnd() ? 0 : words.Number()](Player& player) {
            player.Key(name, seconds);
        };
    }
    if (verb == "pad") return ParsePad(words);
    if (verb == "tilt") return [x = words.Number()](Player&) { Accelerometer::Simulate({x, 0, 0}); };
    if (verb == "unfocus") return [](Player&) { Input::ReleaseAll(); };
    throw Error("{} is not a command", verb);
}

Command Parse(Words& words) {
    const std::string& verb = words.Word();
    if (verb == "wait") return [seconds = words.Number()](Player& player) { player.Wait(seconds); };
    // The same check as "until", with no time to come true.
    if (verb == "expect") return [condition = ParseCondition(words)](Player& player) { player.Until(condition, 0); };
    if (verb == "until") {
        return [condition = ParseCondition(words), seconds = words.Accept("within") ? words.Number() : defaultPatience](
                   Player& player) { player.Until(condition, seconds); };
    }
    if (verb == "set") {
        return
            [key = words.Text(), value = ParsePreference(words)](Player&) { Service<Preferences>().Set(key, value); };
    }
    if (verb == "clock") return [seconds = words.Number()](Player&) { Calendar::Advance(seconds); };
    if (verb == "network") {
        const bool on = words.Accept("on");
        if (!on && !words.Accept("off")) throw Error("the network is on or off");
        return [on](Player&) { Reachability::Set(on); };
    }
    if (verb == "disk") {
        const bool full = words.Accept("full");
        if (!full && !words.Accept("free")) throw Error("the disk is full or free");
        return [full](Player&) { Files::SetFullDisk(full ? Engine::Current().Options().dataFolder : Path()); };
    }
    if (verb == "allow") return [text = words.Text()](Player& player) { player.Allow(text); };
    if (verb == "shot") return [name = words.Text()](Player& player) { player.Shoot(name); };
    if (verb == "wander") {
        const double actions = words.Number();
        // Compared as a double, so that 2.5 is refused rather than cut to 2. Zero and negative
        // counts are refused as well.
        if (actions < 1 || actions != static_cast<int>(actions)) throw Error("wander takes a whole number of actions");
        return [actions = static_cast<int>(actions)](Player& player) { player.Wander(actions); };
    }
    if (verb == "trace") {
        std::string name = words.Text();
        std::vector<std::string> values;
        // Only the first word after the name can mean "off", and it leaves the list empty. An
        // empty list is therefore how Trace learns to stop, and a trace without values has to be
        // an error.
        if (!words.Accept("off")) {
            while (!words.AtEnd()) values.push_back(words.Word());
            if (values.empty()) throw Error("trace names the values that it writes, or is off");
        }
        return [name = std::move(name), values = std::move(values)](Player& player) { player.Trace(name, values); };
    }
    if (verb == "dump") return [](Player&) { fmt::print("{}", Dump()); };
    // Verbs not handled above go on to ParseAction, which also reports the unknown ones.
    return ParseAction(verb, words);
}

} // namespace

Command ParseCommand(const Line& line) {
    Words words(line);
    Command command = Parse(words);
    // Comes after Parse, when the command has taken its words. A new command must therefore read
    // all its arguments while parsing, not inside the function it returns.
    words.End();
    return command;
}

} // namespace rz::playtest
