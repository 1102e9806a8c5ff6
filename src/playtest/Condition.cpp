/*
 * Turns the words of a script line into a test of the running game that can be asked repeatedly.
 * Parsing takes the words and throws at once for a malformed condition, while the closure it
 * returns keeps its own operands and reads the game afresh on each call. Comparisons share one
 * path: a reader gives the spellings of a value, and a test from a constant table tries each
 * against the wanted text.
 */
#include "playtest/Condition.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "platform/core/Text.h"
#include "platform/preferences/Preferences.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Ui.h"
#include "playtest/Inspection.h"
#include "playtest/Target.h"

namespace rz::playtest {
namespace {

// Numbers compare as numbers, and anything else as text.
std::partial_ordering Order(const std::string& left, const std::string& right) {
    // Both sides have to parse for this, so 10 is above 9 and 1.0 equals 1. Two texts are either
    // equal or unordered: `<` and `>` fail for them, and `<=` holds just for equal ones.
    const auto a = Text::ToNumber<double>(left);
    const auto b = Text::ToNumber<double>(right);
    if (a && b) return *a <=> *b;
    return left == right ? std::partial_ordering::equivalent : std::partial_ordering::unordered;
}

// `read` gives the spellings of a value, and none for one that is absent.
Condition ParseComparison(Words& words, std::function<std::vector<std::string>()> read) {
    using Test = bool (*)(const std::string&, const std::string&);
    static const std::map<std::string, Test> tests = {
        {"==", [](auto& a, auto& b) { return std::is_eq(Order(a, b)); }},
        {"<", [](auto& a, auto& b) { return std::is_lt(Order(a, b)); }},
        {"<=", [](auto& a, auto& b) { return std::is_lteq(Order(a, b)); }},
        {">", [](auto& a, auto& b) { return std::is_gt(Order(a, b)); }},
        {">=", [](auto& a, auto& b) { return std::is_gteq(Order(a, b)); }},
        {"contains", [](auto& a, auto& b) { return a.find(b) != std::string::npos; }},
    };
    const std::string& sign = words.Word();
    // `!=` has no entry in the table: it runs `==` and turns the result round after the spellings
    // were tried. For a value spelled Red and 2, both `!= Red` and `!= 2` therefore fail.
    const bool inverted = sign == "!=";
    const auto test = tests.find(inverted ? "==" : sign);
    if (test == tests.end()) throw Error("{} is not a comparison", sign);
    return [read, inverted, test, wanted = words.Text()] {
        const std::vector<std::string> spellings = read();
        // An absent value fails `!=` too, since this returns before the inversion. A `not` in
        // front of the comparison does make it hold.
        if (spellings.empty()) return Finding{false, "there is no such value"};
        const bool holds = std::ranges::any_of(spellings, [&](auto& value) { return test->second(value, wanted); });
        return Finding{holds != inverted, "it is " + spellings.front().substr(0, 2000)};
    };
}

std::vector<std::string> ReadPreference(const std::string& key) {
    const auto value = Service<Preferences>().Find(key);
    if (!value) return {};
    return {std::visit([](const auto& held) { return fmt::to_string(held); }, *value)};
}

bool IsOpen(const std::string& dialog) {
    // LiveComponents puts the active ones first, so the front one answers for the whole list.
    const auto windows = LiveComponents(dialog);
    return !windows.empty() && windows.front()->Object().ActiveInHierarchy();
}

bool ShowsText(const std::string& text) {
    return std::ranges::any_of(Ui::VisibleWidgets(),
                               [&](auto& widget) { return Ui::TextOf(*widget).find(text) != std::string::npos; });
}

bool IsVisible(const std::string& target) {
    return std::ranges::any_of(FindTargets(target), [](auto& widget) { return Ui::IsVisible(*widget); });
}

Finding TextsFit() {
    // The faults become the `seen` text, so a failure names each of them.
    const std::vector<std::string> faults = Ui::TextFaults();
    return {faults.empty(), fmt::to_string(fmt::join(faults, "; "))};
}

} // namespace

Condition ParseCondition(Words& words) {
    const std::string& kind = words.Word();
    if (kind == "not") {
        // The inner condition is parsed while the capture is made, so its mistakes surface at
        // parsing as well, and `not not` nests.
        return [inner = ParseCondition(words)] {
            const Finding finding = inner();
            return Finding{!finding.holds, finding.seen};
        };
    }
    if (kind == "open") return [name = words.Text()] { return Finding{IsOpen(name)}; };
    if (kind == "scene") return [name = words.Text()] { return Finding{Scenes::IsLoaded(name)}; };
    if (kind == "text") return [text = words.Text()] { return Finding{ShowsText(text)}; };
    if (kind == "visible") return [target = words.Word()] { return Finding{IsVisible(target)}; };
    // The capture takes the key before the body of ParseComparison runs, which then finds the sign
    // as the next word.
    if (kind == "pref") return ParseComparison(words, [key = words.Text()] { return ReadPreference(key); });
    if (kind == "value") return ParseComparison(words, [path = words.Word()] { return ReadValue(path); });
    if (kind == "fits") return TextsFit;
    if (kind == "quit") return [] { return Finding{Engine::Current().IsQuitting()}; };
    throw Error("{} is not a condition", kind);
}

} // namespace rz::playtest
