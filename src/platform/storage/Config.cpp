/*
 * Reads the settings once into a map of trimmed names and values, and turns a value into its type
 * only when a Get asks for it.
 */
#include "platform/storage/Config.h"

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"

namespace rz {

Config::Config(const Path& folder) {
    const Path file = folder / FileName;
    if (!std::filesystem::exists(file)) return;

    const std::string text = Files::Read(file);
    int number = 0;
    for (std::string_view line : Text::Split(text, '\n')) {
        ++number;
        line = Text::Trim(line);
        if (line.empty() || line.starts_with('#')) continue;
        // Splits at the first sign, so that a value may hold more of them: a = b=c gives b=c. A #
        // after a value is part of the value.
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos) throw Error("{}:{}: expected name = value", file.string(), number);
        _values[Text::Trim(line.substr(0, equals))] = Text::Trim(line.substr(equals + 1));
    }
}

// A missing name gives the default silently, a malformed value gives it with a warning on each
// call.
template <class T, class Parse>
T Config::Parsed(const ConfigKey<T>& key, Parse parse) const {
    const std::string* text = _values.Find(key.name);
    if (!text) return key.fallback;
    const std::optional<T> value = parse(*text);
    if (!value) Log::Warning("{}: the value of {} has the wrong form; using the default", FileName, key.name);
    return value.value_or(key.fallback);
}

std::string Config::Get(const ConfigText& key) const {
    // Text has no wrong form; an empty value is returned as it is, not replaced by the default.
    const std::string* text = _values.Find(key.name);
    return text ? *text : std::string(key.fallback);
}

int Config::Get(const ConfigKey<int>& key) const {
    return Parsed(key, Text::ToNumber<int>);
}

float Config::Get(const ConfigKey<float>& key) const {
    return Parsed(key, Text::ToNumber<float>);
}

bool Config::Get(const ConfigKey<bool>& key) const {
    return Parsed(key, [](std::string_view text) -> std::optional<bool> {
        if (text != "true" && text != "false") return {};
        return text == "true";
    });
}

} // namespace rz
