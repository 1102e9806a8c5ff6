#pragma once

#include "platform/ui/UiTypes.h"
#include "platform/ui/text/Glyph.h"
#include "platform/ui/text/RichText.h"

namespace rz {

struct TextFormat {
    float size = 24;
    // The smallest share of `size` that it shrinks to before it is cut short.
    float shrink = 1;
    // 0 for any number.
    int lines = 0;
    float lineHeight = 1.2f;
    UiAlign align = UiAlign::Start;
    UiAlign verticalAlign = UiAlign::Center;
};

// A text broken into lines, shaped and fitted into a box.
class TextBlock {
public:
    void SetText(RichText text);
    const std::u32string& Characters() const { return _text.characters; }

    // At a size of 1.
    float NaturalWidth() const { return _naturalWidth; }
    float LongestWord() const { return _longestWord; }
    int LineCount(float width) const { return static_cast<int>(Break(width).size()); }

    void Fit(Vector2 box, const TextFormat& format);

    // As last fitted, from the top left of the box.
    const std::vector<PlacedGlyph>& Glyphs() const { return _glyphs; }
    float Size() const { return _size; }
    bool IsCutShort() const { return _cutShort; }
    Rect Bounds() const { return _bounds; }
    // An upright line, in front of that character.
    Rect Caret(size_t character) const;
    size_t CharacterAt(Vector2 point) const;

private:
    struct Line {
        size_t begin;
        size_t end;
        bool rightToLeft;
        Rect rect;
    };

    std::vector<Line> Break(float width) const;
    void BreakParagraph(Line paragraph, float width, std::vector<Line>& lines) const;
    RichText WithEllipsis(const Line& line, float width) const;
    void PlaceLine(Line& line, const RichText& text, float boxWidth, UiAlign align);

    RichText _text;
    std::vector<Line> _paragraphs;
    std::vector<float> _advances;
    float _naturalWidth = 0;
    float _longestWord = 0;

    std::vector<Line> _lines;
    std::vector<PlacedGlyph> _glyphs;
    float _size = 0;
    bool _cutShort = false;
    Rect _bounds;
};

} // namespace rz
