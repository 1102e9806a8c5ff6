/*
 * Reads named values and styles from the theme's files into one cached Theme, and puts values in
 * place of their names in text. Both are resolved as they are added, so a definition can use only
 * what stands before it, and a later lookup has no chain to follow.
 */
#include "platform/templates/Theme.h"

#include <algorithm>
#include <cctype>

#include "platform/assets/AssetCache.h"
#include "platform/assets/Resources.h"
#include "platform/core/Text.h"
#include "platform/reflect/TypeOf.h"

namespace rz {
namespace {

constexpr const char* themeAddress = "Theme.xml";

// Looked up and parsed at each call; the theme keeps only text.
template <class T>
T Parsed(std::string_view name) {
    T value{};
    ParseValue(ValueOf(value), Theme::Current()->Value(name));
    return value;
}

} // namespace

std::shared_ptr<const Theme> Theme::Current() {
    return AssetCache::Get<Theme>(themeAddress, [] {
        auto theme = std::make_shared<Theme>();
        theme->AddFile(themeAddress);
        // Theme.xml goes first, so that the other files can build on it.
        for (const std::string& address : Resources::List("Theme")) theme->AddFile(address);
        return theme;
    });
}

void Theme::AddFile(const std::string& address) {
    for (const Markup& element : Markup::Parse(Resources::Read(address), address).children) {
        try {
            Add(element);
        } catch (const Error& error) {
            throw element.origin.Fault(error.what());
        }
    }
}

void Theme::Add(const Markup& element) {
    const std::string& name = element.Require("name");
    bool added = false;
    if (element.tag == "Value") {
        // Stored with the names in it replaced: if a is 4, "$a" is kept as "4".
        added = _values.emplace(name, Substitute(element.Require("is"))).second;
    } else if (element.tag == "Style") {
        const std::string* bases = element.Find("extends");
        // The bases' attributes are copied in front and the style's own follow, so that its own
        // hold where the last one counts.
        std::vector<Markup::Attribute> attributes = Styles(bases ? *bases : "");
        for (const auto& [member, value, origin] : element.attributes) {
            if (member != "name" && member != "extends") attributes.push_back({member, Substitute(value), origin});
        }
        added = _styles.emplace(name, std::move(attributes)).second;
    } else {
        throw Error("unknown element <{}>", element.tag);
    }
    // emplace keeps the first entry, so a later file cannot override a name. A value and a style
    // may share one.
    if (!added) throw Error("{} is defined twice", name);
}

Color Theme::GetColor(std::string_view name) {
    return Parsed<Color>(name);
}

float Theme::GetNumber(std::string_view name) {
    return Parsed<float>(name);
}

const std::string& Theme::Value(std::string_view name) const {
    const auto found = _values.find(name);
    if (found == _values.end()) throw Error("the theme has no value ${}", name);
    return found->second;
}

std::vector<Markup::Attribute> Theme::Styles(std::string_view names) const {
    std::vector<Markup::Attribute> attributes;
    for (const std::string_view name : Text::Words(names)) {
        const auto found = _styles.find(name);
        if (found == _styles.end()) throw Error("unknown style \"{}\"", name);
        attributes.insert(attributes.end(), found->second.begin(), found->second.end());
    }
    return attributes;
}

// A name is a letter with the letters and digits after it. "$$" gives one dollar, and a dollar
// before anything but a letter stays: with a as 4, "$a+$$+$5" becomes "4+$+$5".
std::string Theme::Substitute(std::string_view text) const {
    std::string result;
    for (size_t at = text.find('$'); at != std::string_view::npos; at = text.find('$')) {
        result += text.substr(0, at);
        text.remove_prefix(at + 1);
        if (text.empty() || !std::isalpha(static_cast<unsigned char>(text.front()))) {
            result += '$';
            if (text.starts_with('$')) text.remove_prefix(1);
            continue;
        }
        const size_t length =
            std::ranges::find_if(text, [](unsigned char c) { return !std::isalnum(c); }) - text.begin();
        result += Value(text.substr(0, length));
        text.remove_prefix(length);
    }
    return result.append(text);
}

} // namespace rz
