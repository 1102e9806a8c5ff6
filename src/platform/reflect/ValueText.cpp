/*
 * Converts between texts and values whose type is known only from a TypeInfo. ParseValue and
 * FormatValue switch on the kind; for lists and optionals they use the type's own functions to
 * reach the elements, and ParseValue calls itself for each one. Parsing reports bad input by
 * throwing an Error that quotes the text. The two are not inverses for every kind: a list, for
 * example, is formatted as its size.
 */
#include "platform/reflect/ValueText.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/Color.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Ref.h"
#include "platform/core/Text.h"
#include "platform/json/Json.h"

namespace rz {
namespace {

using Kind = TypeInfo::Kind;

template <class T>
T Required(const std::optional<T>& parsed, std::string_view text, std::string_view what) {
    if (!parsed) throw Error("\"{}\" is not {}", text, what);
    return *parsed;
}

template <class Number>
Number ParseNumber(std::string_view text) {
    return Required(Text::ToNumber<Number>(Text::Trim(text)), text, "a number");
}

void ParseInteger(ValueRef value, std::string_view text) {
    const auto& names = value.type->enumerators;
    // Names are tried first and without regard to case. Plain integers have no enumerators, so
    // they go straight to the number.
    const auto named = std::ranges::find_if(names, [&](auto& e) { return Text::EqualsIgnoringCase(e.name, text); });
    const auto number = named != names.end() ? named->value : Text::ToNumber<std::int64_t>(Text::Trim(text));
    // Both a text that is no number and a number out of the type's range end here, with the value
    // unchanged.
    if (!number || !value.type->setInteger(value.address, *number)) {
        throw Error("\"{}\" is not a value of {}", text, value.type->Name());
    }
}

void ParseVector(float* axes, size_t dimensions, std::string_view text) {
    const auto words = Text::Words(text);
    if (words.size() != 1 && words.size() != dimensions) throw Error("\"{}\" is not {} numbers", text, dimensions);
    // The remainder repeats a single word: for three dimensions "2" gives 2 2 2, while "1 2" was
    // refused above. That check also refuses an empty text, so the divisor is not zero.
    for (size_t i = 0; i < dimensions; ++i) axes[i] = ParseNumber<float>(words[i % words.size()]);
}

// "#RRGGBB 0.5" is that colour at half its alpha.
Color ParseColor(std::string_view text) {
    const auto words = Text::Words(text);
    if (words.size() == 3 || words.size() == 4) {
        return {ParseNumber<float>(words[0]), ParseNumber<float>(words[1]), ParseNumber<float>(words[2]),
                words.size() == 4 ? ParseNumber<float>(words[3]) : 1};
    }
    Color color = Required(Color::Parse(words.size() == 2 ? words[0] : text), text, "a colour");
    // Multiplies the alpha that the colour already has; it does not replace it.
    if (words.size() == 2) color.a *= ParseNumber<float>(words[1]);
    return color;
}

} // namespace

// With singleWords, a ';' anywhere still makes it the only separator: "a b; c" gives "a b" and
// "c". The items are views into the text, which must outlive them.
std::vector<std::string_view> ListItems(std::string_view text, bool singleWords) {
    if (singleWords && text.find(';') == std::string_view::npos) return Text::Words(text);
    auto items = Text::Split(text, ';');
    std::ranges::transform(items, items.begin(), Text::Trim);
    // Only the last empty item is dropped, so "1;2;" has two items but "1;;2" has three. An empty
    // text thus gives an empty list.
    if (items.back().empty()) items.pop_back();
    return items;
}

void ParseValue(ValueRef value, std::string_view text) {
    const TypeInfo& type = *value.type;
    switch (type.kind) {
        case Kind::Bool:
            if (text != "true" && text != "false") throw Error("\"{}\" is not true or false", text);
            value.As<bool>() = text == "true";
            return;
        case Kind::Integer:
        case Kind::Enum: return ParseInteger(value, text);
        case Kind::Float: value.As<float>() = ParseNumber<float>(text); return;
        case Kind::Double: value.As<double>() = ParseNumber<double>(text); return;
        case Kind::Text: value.As<std::string>() = text; return;
        case Kind::Vector: return ParseVector(&value.As<float>(), type.dimensions, text);
        case Kind::Color: value.As<Color>() = ParseColor(text); return;
        case Kind::Time: value.As<DateTime>() = Required(DateTime::FromIso(text), text, "a time"); return;
        case Kind::Json: value.As<Json>() = Json::Parse(text); return;
        case Kind::Parsed: return type.parse(value.address, text);
        // The optional is given a value before the text is parsed, and no text empties it: even
        // "null" goes to the element's parser.
        case Kind::Optional: return ParseValue({&type.element(), type.add(value.address, {})}, text);
        case Kind::List: {
            const Kind item = type.element().kind;
            // The old items go before any new one is parsed, so a bad item leaves the list with
            // those read before it.
            type.clear(value.address);
            // Texts, vectors and parsed items may contain spaces, so they need the ';'. Colours
            // are split at spaces too: a list with the single colour "1 0.5 0" must be written "1
            // 0.5 0;" to stay one item.
            for (const auto piece :
                 ListItems(text, item != Kind::Text && item != Kind::Vector && item != Kind::Parsed)) {
                ParseValue({&type.element(), type.add(value.address, {})}, piece);
            }
            return;
        }
        default: throw Error("a {} cannot be written as a text", type.Name());
    }
}

std::string FormatValue(ValueRef value) {
    const TypeInfo& type = *value.type;
    switch (type.kind) {
        case Kind::Bool: return value.As<bool>() ? "true" : "false";
        case Kind::Integer:
        case Kind::Enum: {
            const std::int64_t number = type.getInteger(value.address);
            // If several enumerators share a number, the first one listed gives the name.
            const auto named = std::ranges::find(type.enumerators, number, &TypeInfo::Enumerator::value);
            return named != type.enumerators.end() ? std::string(named->name) : std::to_string(number);
        }
        case Kind::Float: return fmt::to_string(value.As<float>());
        case Kind::Double: return fmt::to_string(value.As<double>());
        case Kind::Text: return value.As<std::string>();
        case Kind::Vector: return fmt::to_string(fmt::join(std::span(&value.As<float>(), type.dimensions), " "));
        case Kind::Color: return value.As<Color>().Hex();
        case Kind::Time: return value.As<DateTime>().ToIso();
        case Kind::Json: return value.As<Json>().Write();
        case Kind::Handle: {
            const Tracked* target = type.getTarget(value.address);
            // Gives the class of the object itself, which may derive from the handle's declared
            // class.
            return target ? ClassName(typeid(*target)) : "null";
        }
        case Kind::Optional: {
            std::string text = "null";
            // The visitor runs only if a value is held, so otherwise the text stays "null".
            type.forEach(value.address, [&](auto, void* held) { text = FormatValue({&type.element(), held}); });
            return text;
        }
        case Kind::List:
        case Kind::Map: {
            size_t count = 0;
            type.forEach(value.address, [&](auto, void*) { ++count; });
            return std::to_string(count);
        }
        default: return type.Name();
    }
}

} // namespace rz
