#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Color.h"

namespace rz {

struct CharacterStyle {
    bool bold = false;
    bool italic = false;
    std::optional<Color> color;
};

// Characters, each with its style.
struct RichText {
    // Reads <b>, <i> and <color=#RRGGBB> (or a basic name, or the theme's $name) with their closing tags, <br>,
    // and <lt> for a '<'. Whatever else looks like a tag is shown as it stands.
    static RichText Parse(std::string_view text, CharacterStyle base = {});
    static RichText Literal(std::string_view text, CharacterStyle style = {});
    // For a player's words inside a text with tags.
    static std::string Escape(std::string_view text);

    RichText Slice(size_t begin, size_t end) const;

    std::u32string characters;
    std::vector<CharacterStyle> styles;
};

} // namespace rz
