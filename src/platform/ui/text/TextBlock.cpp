/*
 * Lays out a text in a box and finds places in it. SetText measures each character once, at a size
 * of 1; Fit then breaks the lines from those widths, shrinks the text until it fits or may shrink
 * no further, and places the glyphs. Caret and CharacterAt read the lines and glyphs that Fit
 * left, so they need a Fit after each SetText. Widths are in sizes of the text until PlaceLine
 * turns them into the units of the box.
 */
#include "platform/ui/text/TextBlock.h"

#include <algorithm>
#include <numeric>

#include "platform/scene/Engine.h"
#include "platform/ui/text/Fonts.h"

namespace rz {
namespace {

// In sizes of the text. The baseline lies so that capitals are centred in their line.
constexpr float slack = 0.005f;
constexpr float halfCapHeight = 0.355f;
// Set aside for the ellipsis without measuring it.
constexpr float ellipsisWidth = 0.75f;
constexpr float shrinkStep = 0.04f;

// The first letter decides.
bool RunsRightToLeft(std::u32string_view text) {
    for (const char32_t c : text) {
        if (IsRightToLeft(c)) return true;
        // Setting bit 32 makes a capital small. Digits and punctuation decide nothing, and the
        // search goes on.
        if (((c | 32) >= 'a' && (c | 32) <= 'z') || (c >= 0xC0 && c < 0x590)) return false;
    }
    return false;
}

bool EndsWord(char32_t character) {
    return character == ' ' || character == '-';
}

} // namespace

void TextBlock::SetText(RichText text) {
    _text = std::move(text);
    const std::u32string& characters = _text.characters;
    _paragraphs.clear();
    _advances.assign(characters.size(), 0);
    _naturalWidth = _longestWord = 0;
    // The bound is inclusive, so an empty text has one empty paragraph, and "a\n" has the ranges 0
    // to 1 and 2 to 2.
    for (size_t begin = 0, end = 0; begin <= characters.size(); begin = end + 1) {
        end = std::min(characters.find('\n', begin), characters.size());
        const RichText paragraph = _text.Slice(begin, end);
        _paragraphs.push_back({begin, end, RunsRightToLeft(paragraph.characters)});
        for (const PlacedGlyph& glyph : Service<Fonts>().Shape(paragraph, _paragraphs.back().rightToLeft)) {
            // Several glyphs of one character add up. In a ligature the first character has the
            // whole width and the others keep 0.
            _advances[begin + glyph.character] += glyph.advance;
        }
        float width = 0;
        float word = 0;
        for (size_t i = begin; i < end; ++i) {
            width += _advances[i];
            // A space adds nothing to a word, but a hyphen counts with the word that it ends.
            if (characters[i] != ' ') _longestWord = std::max(_longestWord, word += _advances[i]);
            if (EndsWord(characters[i])) word = 0;
        }
        _naturalWidth = std::max(_naturalWidth, width);
    }
}

void TextBlock::BreakParagraph(Line rest, float width, std::vector<Line>& lines) const {
    float used = 0;
    size_t wordStart = rest.begin;
    for (size_t i = rest.begin; i < rest.end; ++i) {
        const char32_t character = _text.characters[i];
        used += _advances[i];
        // Spaces may hang over the edge. The first character stays however wide it is, so each
        // line takes at least one, and one without a width is not parted from the character before
        // it.
        if (used > width + slack && character != ' ' && i > rest.begin && _advances[i] > 0) {
            // A word that fills the line from its start is broken inside.
            const size_t next = wordStart > rest.begin ? wordStart : i;
            lines.push_back({rest.begin, next - (_text.characters[next - 1] == ' '), rest.rightToLeft});
            rest.begin = next;
            // Counts again what moves down. With a width of 5 and "aaa bbb" at 1 each, the second
            // b makes 6: the line ends before the space, and the next starts with 2 used.
            used = std::accumulate(_advances.data() + next, _advances.data() + i + 1, 0.0f);
        }
        if (EndsWord(character)) wordStart = i + 1;
    }
    lines.push_back(rest);
}

std::vector<TextBlock::Line> TextBlock::Break(float width) const {
    std::vector<Line> lines;
    for (const Line& paragraph : _paragraphs) BreakParagraph(paragraph, width, lines);
    return lines;
}

RichText TextBlock::WithEllipsis(const Line& line, float width) const {
    size_t end = line.begin;
    // May run past the end of the line, up to the end of the paragraph, to use the room that
    // breaking at a word left. With a width of 5 and characters of 0.5, eight fit beside the
    // ellipsis: 0.75 + 4 = 4.75.
    for (float used = ellipsisWidth; end < _advances.size() && _text.characters[end] != '\n'; ++end) {
        used += _advances[end];
        if (used > width) break;
    }
    RichText text = _text.Slice(line.begin, end);
    text.characters += U'…';
    text.styles.push_back(text.styles.empty() ? CharacterStyle() : text.styles.back());
    return text;
}

void TextBlock::Fit(Vector2 box, const TextFormat& format) {
    size_t room = 1;
    // Tries 1, 0.96, 0.92 and so on, down to `format.shrink`, and breaks the lines anew each time,
    // as a smaller text fits more into a line.
    for (float share = 1;; share = std::max(share - shrinkStep, format.shrink)) {
        _size = std::max(format.size * share, 1.0f);
        _lines = Break(box.x / _size);
        // The first line needs no room for its leading.
        const float tall = std::max((box.y / _size - 1) / format.lineHeight + 1, 1.0f);
        // A box 100 tall with a size of 20 and a line height of 1.5 gives (5 - 1) / 1.5 + 1 =
        // 3.67, so three lines. At least one is left, which the cut below relies on.
        room = static_cast<size_t>(format.lines > 0 ? std::min(tall, static_cast<float>(format.lines)) : tall);
        // The longest word counts too, so that the text shrinks before a word is broken.
        const bool fits = _lines.size() <= room && _longestWord <= box.x / _size + slack && _size <= box.y + slack;
        if (fits || share <= format.shrink || _size == 1) break;
    }
    _cutShort = _lines.size() > room;
    if (_cutShort) _lines.resize(room);

    const float lineHeight = _size * format.lineHeight;
    const float height = lineHeight * static_cast<float>(_lines.size());
    float top = (box.y - height) * LeadOf(format.verticalAlign);
    _bounds = {{box.x, top}, {0, height}};
    _glyphs.clear();
    for (Line& line : _lines) {
        // The width starts at zero because PlaceLine adds to it.
        line.rect = {{0, top}, {0, lineHeight}};
        // A lone line keeps to the side that the layout around it expects.
        const bool mirrored = line.rightToLeft && format.align == UiAlign::Start && _lines.size() > 1;
        const bool cut = _cutShort && &line == &_lines.back();
        PlaceLine(line, cut ? WithEllipsis(line, box.x / _size) : _text.Slice(line.begin, line.end), box.x,
                  mirrored ? UiAlign::End : format.align);
        _bounds.position.x = std::min(_bounds.position.x, line.rect.position.x);
        _bounds.size.x = std::max(_bounds.size.x, line.rect.size.x);
        top += lineHeight;
    }
}

void TextBlock::PlaceLine(Line& line, const RichText& text, float boxWidth, UiAlign align) {
    // The reference stays good for both loops, since nothing is shaped in between. The first
    // measures the line, which its alignment needs before a glyph can be placed.
    const std::vector<PlacedGlyph>& shaped = Service<Fonts>().Shape(text, line.rightToLeft);
    for (const PlacedGlyph& glyph : shaped) line.rect.size.x += glyph.advance * _size;
    line.rect.position.x = (boxWidth - line.rect.size.x) * LeadOf(align);
    const Vector2 pen(line.rect.position.x, line.rect.Center().y + halfCapHeight * _size);
    for (const PlacedGlyph& glyph : shaped) {
        // Indices within the line become indices within the whole text, as Caret expects.
        _glyphs.push_back({glyph.id, pen + glyph.position * _size, glyph.advance * _size, line.begin + glyph.character,
                           text.styles[glyph.character].color});
    }
}

Rect TextBlock::Caret(size_t character) const {
    if (_lines.empty()) return {};
    // The last line that begins at or before the character: with lines at 0, 4 and 9, character 4
    // is on the second.
    const Line& line = *std::prev(std::ranges::upper_bound(_lines, character, {}, &Line::begin));
    float x = line.rightToLeft ? line.rect.End().x : line.rect.position.x;
    // It follows the last glyph before it, on the side that the glyph's script runs to.
    const PlacedGlyph* before = nullptr;
    for (const PlacedGlyph& glyph : _glyphs) {
        if (glyph.character < line.begin || glyph.character >= character || glyph.advance == 0) continue;
        // The glyphs are in the order seen, so the nearest character before the caret has to be
        // searched for.
        if (!before || glyph.character > before->character) before = &glyph;
    }
    if (before) {
        const char32_t shown = _text.characters[before->character];
        // After a right-to-left letter the caret stands at its left edge, otherwise at its right.
        // A space goes with the direction of its line.
        x = before->position.x + (IsRightToLeft(shown) || (shown == ' ' && line.rightToLeft) ? 0 : before->advance);
    }
    return {{x, line.rect.position.y}, {0, line.rect.size.y}};
}

size_t TextBlock::CharacterAt(Vector2 point) const {
    if (_lines.empty()) return 0;
    // A point above or below the text takes the nearest line.
    const Line& line =
        *std::ranges::min_element(_lines, {}, [&](auto& each) { return std::abs(each.rect.Center().y - point.y); });
    const auto distance = [&](size_t at) { return std::abs(Caret(at).position.x - point.x); };
    size_t nearest = line.begin;
    for (size_t at = line.begin + 1; at <= line.end; ++at) {
        // On a tie the later one wins, so the caret does not stop between a letter and a mark
        // without a width.
        if (distance(at) <= distance(nearest)) nearest = at;
    }
    return nearest;
}

} // namespace rz
