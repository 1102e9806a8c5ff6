#pragma once

#include <string>

#include "platform/core/Files.h"
#include "platform/core/OrderedMap.h"

namespace rz {

// One setting of the configuration file, declared beside the code that uses it:
//   inline constexpr ConfigKey<int> RelayPort{"relay.port", 5055};
// T is bool, int, float or std::string_view.
template <class T>
struct ConfigKey {
    std::string_view name;
    T fallback;
};
using ConfigText = ConfigKey<std::string_view>;

// The keys, salts and addresses of a program: `name = value` lines in a file that need not exist, with `#` before
// a comment line. It never changes once read, so it is usable from any thread. A value of the wrong form is
// logged and reads as the default.
class Config {
public:
    static constexpr std::string_view FileName = "config.ini";

    Config() = default;
    // Reads the file in this folder. Throws an Error that names the line if one is not a setting.
    explicit Config(const Path& folder);

    std::string Get(const ConfigText& key) const;
    int Get(const ConfigKey<int>& key) const;
    float Get(const ConfigKey<float>& key) const;
    bool Get(const ConfigKey<bool>& key) const;

private:
    template <class T, class Parse>
    T Parsed(const ConfigKey<T>& key, Parse parse) const;

    OrderedMap<std::string> _values;
};

} // namespace rz
