/*
 * Keeps the current language and the dictionary of texts, each made on first use and shared
 * through Service. A language is an index into Codes, and the same index picks the text within an
 * entry. Formatting looks a key up in the current language, then in English, and then fills in the
 * arguments.
 */
#include "platform/translation/Translation.h"

#include <algorithm>
#include <map>

#include "platform/assets/Resources.h"
#include "platform/preferences/Preferences.h"
#include "platform/scene/Engine.h"
#include "platform/templates/Markup.h"

namespace rz {
namespace {

using Translation::Codes;
using Entry = std::array<std::string, Codes.size()>;

constexpr std::string_view preferenceKey = "LANGUAGE";

size_t IndexOf(std::string_view code) {
    const auto found = std::ranges::find(Codes, code);
    if (found == Codes.end()) throw Error("unknown language \"{}\"", code);
    return found - Codes.begin();
}

// A stored code that is empty or unknown leaves the index at 0, which is English, so a bad
// preference does not stop the start.
struct CurrentLanguage {
    CurrentLanguage() {
        std::string code;
        try {
            code = Service<Preferences>().GetString(preferenceKey);
        } catch (const Error&) {
            // A store that cannot be opened, as on a full disk, can still be read, to tell the player why in their
            // language. Whoever opened it first has said why it failed.
            code = Preferences::Peek(Engine::Current().Options().dataFolder, preferenceKey);
        }
        const auto stored = std::ranges::find(Codes, code);
        if (stored != Codes.end()) index = stored - Codes.begin();
    }

    size_t index = 0;
    unsigned version = 1;
    Event<> changed;
};

struct Dictionary {
    Dictionary() {
        // A broken file costs its own texts only.
        for (const std::string& address : Resources::List("Languages")) Guard([&] { Read(address); });
    }

    // An element that fails ends its file, but the entries added before it stay. Languages that an
    // element leaves out keep an empty string, which Find's callers treat as missing.
    void Read(const std::string& address) {
        for (const Markup& element : Markup::Parse(Resources::Read(address), address).children) {
            Entry entry;
            for (const auto& [name, value, origin] : element.attributes) {
                if (name == "key") continue;
                // Checked here, though IndexOf would throw as well, so that the fault names the
                // place in the file.
                if (std::ranges::count(Codes, name) == 0) throw origin.Fault("unknown language " + name);
                entry[IndexOf(name)] = value;
            }
            const std::string* key = element.Find("key");
            // emplace does not replace an entry, which is what makes the first file with a key
            // win.
            entries.emplace(key ? *key : element.Require("en"), std::move(entry));
        }
    }

    // The view points into entries, which are filled only during construction. An unknown key and
    // a missing translation both give an empty view.
    std::string_view Find(std::string_view key, size_t language) const {
        const auto found = entries.find(key);
        return found == entries.end() ? std::string_view() : found->second[language];
    }

    std::map<std::string, Entry, std::less<>> entries;
};

} // namespace

std::string_view Translation::Language() {
    return Codes[Service<CurrentLanguage>().index];
}

bool Translation::RightToLeft() {
    return Language() == "ar";
}

// An unknown code throws before anything changes, and the current one raises no event. The index
// and version change before the event, so its handlers already read the new language. The
// preference is stored last.
void Translation::SetLanguage(std::string_view code) {
    CurrentLanguage& current = Service<CurrentLanguage>();
    const size_t index = IndexOf(code);
    if (std::exchange(current.index, index) == index) return;
    ++current.version;
    current.changed.Raise();
    Service<Preferences>().Set(preferenceKey, std::string(code));
}

Event<>& Translation::Changed() {
    return Service<CurrentLanguage>().changed;
}

unsigned Translation::Version() {
    return Service<CurrentLanguage>().version;
}

// Looks at this one language, without falling back to English. An unknown code throws.
bool Translation::Has(std::string_view key, std::string_view code) {
    return !Service<Dictionary>().Find(key, IndexOf(code)).empty();
}

std::string Translation::Format(std::string_view key, std::span<const std::string> arguments) {
    std::string_view pattern = Service<Dictionary>().Find(key, Service<CurrentLanguage>().index);
    if (pattern.empty()) pattern = Service<Dictionary>().Find(key, 0);
    if (pattern.empty()) pattern = key;

    // In one pass, so that an argument that holds "{1}" stays as it is.
    std::string text;
    for (size_t i = 0; i < pattern.size(); ++i) {
        // Exactly one character may stand between the braces, so "{10}" stays as text, and so does
        // a number with no argument. In "LEVEL {0}" the brace is at 6; adding 2 and the loop's own
        // step skips all three characters.
        const bool isPlace = pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}';
        const size_t number = isPlace ? static_cast<size_t>(pattern[i + 1] - '0') : arguments.size();
        if (number < arguments.size()) {
            text += arguments[number];
            i += 2;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

} // namespace rz
