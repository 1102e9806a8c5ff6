#pragma once

#include <map>
#include <span>
#include <string>

#include "platform/reflect/Describe.h"

namespace rz {

// After NONE, in the order of Translation::Codes.
BOOST_DEFINE_ENUM_CLASS(Languages, NONE, ENGLISH, RUSSIAN, SPANISH, DEUTSCH, ARABIC, FRANCE, UKRAINIAN);

// One language as translators exchange it: a line "key_text" for each entry.
struct LocalizatonModel {
    LocalizatonModel() = default;
    // Throws an Error for a key that occurs twice.
    LocalizatonModel(std::span<const std::string> fileLines, Languages languageName);

    void AddNewKey(const std::string& key, const std::string& defaultValue) { dictionary.emplace(key, defaultValue); }
    void UpdateValue(const std::string& key, const std::string& value) { dictionary[key] = value; }

    Languages language = Languages::NONE;
    std::map<std::string, std::string> dictionary;
};

} // namespace rz
