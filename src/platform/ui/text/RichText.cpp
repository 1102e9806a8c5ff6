/*
 * Reads text with tags into characters with a style for each. Parse cuts the text at every '<' and
 * gives the pieces to a TagReader, which remembers the open tags and applies them to whatever is
 * appended next. The two arrays must keep the same length, which Append sees to by growing the
 * styles after the characters.
 */
#include "platform/ui/text/RichText.h"

#include "platform/core/Text.h"
#include "platform/templates/Theme.h"

namespace rz {
namespace {

std::optional<Color> ColorOf(std::string_view name) {
    // Quotes are optional, but something must stand between them.
    if (name.size() > 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
    if (!name.starts_with('$')) return Color::Parse(name);
    try {
        return Theme::GetColor(name.substr(1));
    } catch (const Error&) {
        // A name that the theme rejects makes the tag no tag, so it shows up in the text.
        return {};
    }
}

class TagReader {
public:
    explicit TagReader(CharacterStyle base) : _base(base) {}

    void Append(std::string_view piece) {
        result.characters += Text::Decode(piece);
        // The resize styles only the new characters; earlier ones keep theirs. The innermost open
        // colour wins over the base.
        result.styles.resize(result.characters.size(), {_base.bold || _bold > 0, _base.italic || _italic > 0,
                                                        _colors.empty() ? _base.color : _colors.back()});
    }

    // False for what is no tag.
    bool Apply(std::string_view tag) {
        if (tag == "b" || tag == "i") {
            ++(tag == "b" ? _bold : _italic);
        } else if (tag == "/b" || tag == "/i") {
            int& depth = tag == "/b" ? _bold : _italic;
            // A stray closing tag must not go below zero, or the next opening one would have no
            // effect. Counting lets tags of one kind nest.
            depth = std::max(depth - 1, 0);
        } else if (tag == "br" || tag == "lt") {
            // Appended as text and not read again, so an escaped '<' cannot open a tag.
            Append(tag == "br" ? "\n" : "<");
        } else if (tag == "/color") {
            if (!_colors.empty()) _colors.pop_back();
        } else if (const auto color = tag.starts_with("color=") ? ColorOf(tag.substr(6)) : std::nullopt) {
            _colors.push_back(*color);
        } else {
            return false;
        }
        return true;
    }

    RichText result;

private:
    CharacterStyle _base;
    int _bold = 0;
    int _italic = 0;
    std::vector<Color> _colors;
};

} // namespace

RichText RichText::Parse(std::string_view text, CharacterStyle base) {
    TagReader reader(base);
    for (size_t open = text.find('<'); open != std::string_view::npos; open = text.find('<')) {
        reader.Append(text.substr(0, open));
        text.remove_prefix(open + 1);
        // Another '<' before the '>' means that the first was plain text: in "1 < 2 <b>" only the
        // second opens a tag.
        const size_t close = text.find_first_of("<>");
        if (close != std::string_view::npos && text[close] == '>' && reader.Apply(text.substr(0, close))) {
            text.remove_prefix(close + 1);
        } else {
            // Only the sign itself is used up; what follows is searched again for tags.
            reader.Append("<");
        }
    }
    reader.Append(text);
    return std::move(reader.result);
}

RichText RichText::Literal(std::string_view text, CharacterStyle style) {
    RichText result{Text::Decode(text)};
    result.styles.resize(result.characters.size(), style);
    return result;
}

std::string RichText::Escape(std::string_view text) {
    // A tag needs its '<', so the '>' can stay: "<b>" becomes "<lt>b>" and is shown as "<b>".
    return Text::Replace(text, "<", "<lt>");
}

// From `begin` up to but without `end`, which must not exceed the length.
RichText RichText::Slice(size_t begin, size_t end) const {
    return {characters.substr(begin, end - begin), {styles.data() + begin, styles.data() + end}};
}

} // namespace rz
