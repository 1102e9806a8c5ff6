/*
 * Keeps a text in two cached stages: Parsed depends on the text, its style and the language, and
 * Fitted also on the widget's size. Setters and layout only mark a stage as stale, and the next
 * use rebuilds it. Measuring needs the parsed text alone, while drawing needs it fitted.
 */
#include "platform/ui/Label.h"

#include <algorithm>

#include "platform/core/Text.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Painter.h"

namespace rz {

RZ_COMPONENT(Label);

namespace {

// In sizes of the text.
constexpr float narrowestEllipsis = 2;
// At size 24, a longer word asks for no more than 288 pixels as its least width.
constexpr float widestUnbrokenWord = 12;

} // namespace

void Label::Show(std::string text, bool translate, std::vector<std::string> arguments) {
    // Setting the same text again costs neither a parse nor a layout.
    if (text == _text && translate == _translate && arguments == _arguments) return;
    _text = std::move(text);
    _translate = translate;
    _arguments = std::move(arguments);
    _parsedIn = 0;
    GetWidget().Invalidate();
}

void Label::SetLiteral(bool literal) {
    ChangeLayout(_literal, literal);
    _parsedIn = 0;
}

std::string Label::Text() const {
    return _translate ? Translation::Format(_text, _arguments) : _text;
}

std::string Label::PlainText() {
    return Text::Encode(Parsed().Characters());
}

TextBlock& Label::Parsed() {
    // Notes the current version while testing the old one, so a change of language or a reset to 0
    // is handled once.
    if (std::exchange(_parsedIn, Translation::Version()) != Translation::Version()) {
        _block.SetText((_literal ? RichText::Literal : RichText::Parse)(Text(), {_bold, _italic}));
        _fitted = false;
    }
    return _block;
}

TextBlock& Label::Fitted() {
    // Comes first, because a new parse clears _fitted.
    Parsed();
    if (!std::exchange(_fitted, true)) {
        const UiAlign align = GetWidget().Mirrored() ? Mirror(_align) : _align;
        _block.Fit(GetWidget().Inside().size, {_size, _shrink, _lines, _lineHeight, align, _valign});
    }
    return _block;
}

Rect Label::InkRect() {
    const Rect lines = Fitted().Bounds();
    // The spare height of a line, half of it above: with a _lineHeight of 1.2 at size 24 it is
    // 9.6, so the top moves down by 4.8.
    const Vector2 leading(0, (_lineHeight - 0.8f) * _block.Size());
    return {GetWidget().Inside().position + lines.position + leading / 2.0f, lines.size - leading};
}

UiExtent Label::Measure(int axis, float insideWidth) {
    const TextBlock& block = Parsed();
    if (axis == 0) {
        const float natural = block.NaturalWidth();
        // Widths are in sizes of the text until multiplied below: one line of natural width 10
        // with a _shrink of 0.5 asks for at least 5, or 120 pixels at size 24.
        const float least = _ellipsis     ? std::min(natural, narrowestEllipsis)
                            : _lines == 1 ? natural * _shrink
                                          : std::min(block.LongestWord(), widestUnbrokenWord);
        return {std::ceil(least * _size), std::ceil(natural * _size)};
    }
    // A word that is too long shrinks the text before it is broken.
    const float width = insideWidth / _size;
    // With a width of 5, a longest word of 6 and a _shrink of 0.7, lines are counted at 6, within
    // the limit of 7.14. Clamping _shrink avoids a division by zero and keeps the upper bound from
    // falling below the lower.
    const int count = block.LineCount(std::clamp(block.LongestWord(), width, width / std::clamp(_shrink, 0.1f, 1.0f)));
    const float height = static_cast<float>(_lines > 0 ? std::min(count, _lines) : count) * _size * _lineHeight;
    return {std::ceil(height), std::ceil(height)};
}

void Label::Draw(Painter& painter) {
    // Fitting comes before any use of _block.Size(), which may be smaller than _size once the text
    // has shrunk.
    const auto& glyphs = Fitted().Glyphs();
    const Vector2 origin = GetWidget().Inside().position;
    // Shadow and outline fade together with the letters, which are drawn last to lie on top.
    const Color behind = _outlineColor.WithAlpha(_outlineColor.a * _color.a);
    if (_textShadow != 0) painter.Draw(glyphs, origin + Vector2(0, _textShadow), _block.Size(), behind, _outline);
    if (_outline > 0) painter.Draw(glyphs, origin, _block.Size(), behind, _outline);
    painter.Draw(glyphs, origin, _block.Size(), _color);
}

} // namespace rz
