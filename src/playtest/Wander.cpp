#include <fmt/format.h>

#include <algorithm>
#include <deque>

#include "platform/display/Screen.h"
#include "platform/net/Reachability.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Time.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Ui.h"
#include "playtest/Inspection.h"
#include "playtest/Player.h"
#include "playtest/Target.h"

namespace rz::playtest {
namespace {

using Kind = InputEvent::Kind;

// Long enough for any load; the back key is pressed every few seconds meanwhile.
constexpr double wayOnSeconds = 30;
constexpr double backEvery = 3;
constexpr size_t trailLength = 12;
// With the back key pressed in one action of twelve, a way out that works is found long before.
constexpr int longestStay = 400;

// Empty, short, long, foreign, marked up, numeric and path-like words, which fields must all survive.
constexpr std::string_view texts[] = {
    "",
    "a",
    "Ana",
    "ana",
    "12345",
    "-1",
    "99999999999999999999",
    "Жук 🚗 ∑",
    "<b>x</b>",
    "../../x",
    "a b c",
    "0.5",
    " ",
    "WELCOME",
    "x\"y\\z",
    "مرحبا",
    "12 345",
    "1e9",
    "NaN",
    "%s%n{0}{}",
    "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
};
constexpr std::string_view keys[] = {"Return", "W",          "A",         "S",   "D", "Up", "Down", "Left", "Right",
                                     "Space",  "Left Shift", "Backspace", "Tab", "E", "Q",  "1",    "F"};

template <class T>
const T& Pick(RandomSequence& chance, const std::vector<T>& items) {
    return items[static_cast<size_t>(chance.Range(0, static_cast<int>(items.size())))];
}

template <class T, size_t N>
const T& Pick(RandomSequence& chance, const T (&items)[N]) {
    return items[static_cast<size_t>(chance.Range(0, static_cast<int>(N)))];
}

Vector2 AnyPoint(RandomSequence& chance) {
    return Vector2{chance.Value(), chance.Value()} * Screen::Size();
}

std::string Name(Widget& widget) {
    const std::string names = DescribeTarget(widget);
    return names.substr(0, names.find("  "));
}

} // namespace

void Player::Wander(int actions) {
    int counted = 0;
    int& done = _wandered ? *_wandered : counted;
    const std::uint64_t seed = Engine::Current().Options().seed;
    // A start after the player quit goes on differently from one that began with the next seed.
    RandomSequence chance(seed * 0x9E3779B97F4A7C15u + static_cast<std::uint64_t>(done) + 1);
    std::deque<std::string> trail;
    std::string place;
    int stay = 0;
    try {
        while (done < actions && !Engine::Current().IsQuitting()) {
            const std::vector<Ref<Widget>> targets = FindWayOn();
            if (targets.empty()) break;
            const std::string here =
                fmt::format("{}; {}", fmt::join(Scenes::LoadedNames(), ", "), fmt::join(OpenDialogs(), ", "));
            stay = here == place ? stay + 1 : 0;
            place = here;
            if (stay == longestStay) throw Error("no way out of {} in {} actions", here, stay);
            trail.push_back(fmt::format("{}: {}", done + 1, WanderOnce(chance, targets)));
            if (trail.size() > trailLength) trail.pop_front();
            ++done;
        }
    } catch (const std::exception& error) {
        throw Error("action {} of the start with seed {}: {}\n  after:\n    {}", done + 1, seed, error.what(),
                    fmt::join(trail, "\n    "));
    }
}

std::vector<Ref<Widget>> Player::FindWayOn() {
    const double end = Time::UnscaledNow() + wayOnSeconds;
    for (double back = Time::UnscaledNow() + backEvery;; RunFrame()) {
        if (Engine::Current().IsQuitting()) return {};
        std::vector<Ref<Widget>> targets = TappableWidgets();
        if (!targets.empty()) return targets;
        if (Time::UnscaledNow() >= end) throw Error("a dead end: nothing takes a tap, and the back key leads nowhere");
        if (Time::UnscaledNow() >= back) {
            Key("Escape");
            back += backEvery;
        }
    }
}

std::string Player::WanderOnce(RandomSequence& chance, const std::vector<Ref<Widget>>& targets) {
    std::string action;
    std::vector<Ref<Widget>> fields;
    std::ranges::copy_if(targets, std::back_inserter(fields),
                         [](const Ref<Widget>& widget) { return bool(widget->GetComponent<TextField>()); });
    float roll = chance.Value();
    if (roll >= 0.67f && roll < 0.75f && fields.empty()) roll = 0;
    if (roll < 0.55f) {
        Widget& target = *Pick(chance, targets);
        const double seconds = chance.Value() < 0.8f ? 0 : chance.Range(0.1f, 1.5f);
        action = seconds ? fmt::format("hold {} {:.2f}", Name(target), seconds) : "tap " + Name(target);
        const Finger finger = PutDown(Ui::CenterOf(target));
        Wait(seconds);
        Send({Kind::PointerUp, finger.id, finger.position});
    } else if (roll < 0.67f) {
        const bool fromTarget = chance.Value() < 0.5f;
        const Vector2 from = fromTarget ? Ui::CenterOf(*Pick(chance, targets)) : AnyPoint(chance);
        const Vector2 to = chance.Value() < 0.5f
                               ? AnyPoint(chance)
                               : from + Vector2{chance.Range(-0.3f, 0.3f), chance.Range(-0.3f, 0.3f)} * Screen::Size();
        const double seconds = chance.Range(0.05f, 0.5f);
        action = fmt::format("drag {:.0f},{:.0f} to {:.0f},{:.0f} in {:.2f}", from.x, from.y, to.x, to.y, seconds);
        Drag(from, to, seconds);
    } else if (roll < 0.75f) {
        Widget& field = *Pick(chance, fields);
        const std::string text(Pick(chance, texts));
        action = fmt::format("type {} {:?}", Name(field), text);
        const Finger finger = PutDown(Ui::CenterOf(field));
        Send({Kind::PointerUp, finger.id, finger.position});
        if (!field.GetComponent<TextField>() || !field.GetComponent<TextField>()->HasFocus()) return action;
        Key("A", 0, true);
        text.empty() ? Key("Backspace") : Send({.kind = Kind::Text, .text = text});
        if (chance.Value() < 0.5f) Key("Return");
    } else if (roll < 0.83f) {
        action = "key Escape";
        Key("Escape");
    } else if (roll < 0.87f) {
        const std::string key(Pick(chance, keys));
        const double seconds = chance.Value() < 0.5f ? 0 : chance.Range(0.1f, 1.0f);
        action = fmt::format("key {:?} {:.2f}", key, seconds);
        Key(key, seconds);
    } else if (roll < 0.89f) {
        const Vector2 at = AnyPoint(chance);
        const float notches = static_cast<float>(chance.Range(-3, 4));
        action = fmt::format("wheel {:.0f},{:.0f} {}", at.x, at.y, notches);
        Input::Send({Kind::Wheel, 0, at, {0, notches}});
        RunFrame();
    } else if (roll < 0.9f) {
        const bool on = !Reachability::IsSwitchedOn();
        action = on ? "network on" : "network off";
        Reachability::Set(on);
        RunFrame();
    } else {
        const double seconds = chance.Range(0.1f, 3.0f);
        action = fmt::format("wait {:.2f}", seconds);
        Wait(seconds);
    }
    for (int frames = chance.Range(0, 8); frames > 0; --frames) RunFrame();
    return action;
}

} // namespace rz::playtest
