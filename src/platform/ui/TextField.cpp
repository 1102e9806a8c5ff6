/*
 * Edits a text kept encoded in a string, while the caret and the selection count decoded
 * characters. Typing, pasting and SetText all go through Replace, which filters the input, marks
 * the layout stale and moves the caret; Notify then raises the change events if the text really
 * differs. The UiSystem's router holds the one focused field, and Focus and Unfocus keep the
 * keyboard capture in step with it. Fitted lays the text out again only when it is stale, and Draw
 * scrolls it to the caret.
 */
#include "platform/ui/TextField.h"

#include <algorithm>

#include "platform/core/Text.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/scene/Time.h"
#include "platform/translation/Translation.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiSystem.h"

namespace rz {

RZ_COMPONENT(TextField);

namespace {

// What a field with no limit of its own takes, so that a stray paste cannot stall the game.
constexpr size_t longestText = 4000;
// A box this long lets a text run on without meeting its edge.
constexpr float endless = 1e6f;
constexpr float caretWidth = 2;

// Returned by reference, so that assigning to it moves the focus.
Ref<TextField>& Focused() {
    return Service<UiSystem>().router.focus;
}

} // namespace

void TextField::OnAttach() {
    Control::OnAttach();
    // Draw reads the corner radius from this Image without a null check.
    Object().GetOrAddComponent<Image>();
}

void TextField::SetText(std::string_view text) {
    const std::string before = _text;
    SetTextWithoutNotify(text);
    Notify(before);
}

void TextField::SetTextWithoutNotify(std::string_view text) {
    // Setting the same text again leaves the caret and the selection alone.
    if (text != _text) Replace(0, std::u32string::npos, text);
}

void TextField::SetPlaceholder(std::string key) {
    _placeholder = std::move(key);
    _fitted = false;
}

std::string TextField::ShownText() const {
    if (_text.empty()) return Translate(_placeholder);
    // One dot for each character, so that caret indices mean the same in the dots as in the text.
    return _password ? Text::Encode(std::u32string(Text::Decode(_text).size(), U'•')) : _text;
}

// Judges one character against the text as it stands, with the replaced part gone and the earlier
// characters in. With Integer and "12", a minus is taken at 0 and dropped at 1.
bool TextField::Accepts(const std::u32string& text, size_t at, char32_t character) const {
    if (text.size() >= (_limit > 0 ? static_cast<size_t>(_limit) : longestText)) return false;
    if (_accepts == TextContent::Any) return character == '\n' ? _multiline : character >= ' ' && character != 127;
    // Nothing may go before a leading minus, not even a second one.
    if (at == 0 && text.starts_with('-')) return false;
    if (character == '-') return at == 0;
    if (character == '.') return _accepts == TextContent::Decimal && text.find('.') == std::u32string::npos;
    return character >= '0' && character <= '9';
}

// Expects `from` <= `to`, in characters. `from` moves on only past what was accepted, so it ends
// as the new caret: "1a2" typed at 1 into the Integer "9" gives "912" and caret 3.
void TextField::Replace(size_t from, size_t to, std::string_view typed) {
    std::u32string text = Text::Decode(_text);
    text.erase(from, to - from);
    for (const char32_t character : Text::Decode(typed)) {
        if (Accepts(text, from, character)) text.insert(from++, 1, character);
    }
    _text = Text::Encode(text);
    _fitted = false;
    MoveCaret(from, false);
}

void TextField::Notify(const std::string& before) {
    if (_text == before) return;
    // Handlers get a copy, because one that sets the text would otherwise change the argument
    // under those after it.
    const std::string text = _text;
    onChange.Raise(text);
    changed.Raise(text);
}

bool TextField::HasFocus() const {
    return Focused() == this;
}

void TextField::Focus() {
    if (HasFocus() || !IsActiveAndEnabled()) return;
    // The old field must let go first: its Unfocus ends the keyboard capture, and would undo the
    // one begun below.
    if (Focused()) Focused()->Unfocus();
    Focused() = this;
    Input::CaptureKeyboard(true);
    MoveCaret(Text::Decode(_text).size(), false);
}

void TextField::Unfocus() {
    if (!HasFocus()) return;
    // Cleared before the events, so that handlers find the focus gone and a nested Unfocus returns
    // at once.
    Focused() = nullptr;
    Input::CaptureKeyboard(false);
    const std::string text = _text;
    onEndEdit.Raise(text);
    editEnded.Raise(text);
}

void TextField::OnDisable() {
    Control::OnDisable();
    Unfocus();
}

void TextField::OnPointerClick(const PointerEvent& event) {
    if (!Interactable()) return;
    Focus();
    // Undoes the origin that Draw uses, to get a point within the text block.
    const Vector2 point =
        GetWidget().ScreenToLocal(event.position) - GetWidget().Inside().position + _scroll - Indent();
    // An empty text shows its placeholder, whose character positions mean nothing to the caret.
    if (!_text.empty()) MoveCaret(Fitted().CharacterAt(point), false);
}

// With `select`, the other end of the selection stays where it was; without it, the selection
// collapses. The noted time restarts the blink.
void TextField::MoveCaret(size_t to, bool select) {
    _caret = to;
    if (!select) _selectionStart = to;
    _caretMovedAt = Time::UnscaledNow();
}

void TextField::Type(const InputEvent& event) {
    const bool isKey = event.kind != InputEvent::Kind::Text;
    const bool enter = isKey && (event.text == "Return" || event.text == "Keypad Enter");
    if (!IsUsable() || (isKey && event.text == "Escape")) return Unfocus();
    const std::string before = _text;
    if (enter && !_multiline) {
        // The end of the edit is therefore heard before the submission.
        Unfocus();
        onSubmit.Raise(before);
        submitted.Raise(before);
        return;
    }
    if (enter || !isKey) {
        // Both ends are equal when nothing is selected, which makes this a plain insertion.
        Replace(std::min(_caret, _selectionStart), std::max(_caret, _selectionStart), enter ? "\n" : event.text);
    } else {
        event.control ? Shortcut(event.text) : Edit(event);
    }
    Notify(before);
}

void TextField::Edit(const InputEvent& key) {
    if (key.text == "Backspace" || key.text == "Delete") {
        // Without a selection, the character beside the caret goes. Left and Right always yield a
        // position, and at the text's edge it is the caret itself, so nothing is erased.
        const size_t other =
            _selectionStart != _caret ? _selectionStart : *CaretAfter(key.text == "Delete" ? "Right" : "Left");
        Replace(std::min(_caret, other), std::max(_caret, other), {});
    } else if (const auto caret = CaretAfter(key.text)) {
        MoveCaret(*caret, key.shift);
    }
}

// Where a key would take the caret, or nothing if the key does not move it.
std::optional<size_t> TextField::CaretAfter(std::string_view key) {
    const size_t length = Text::Decode(_text).size();
    // Subtracts 0 at the start, where an unsigned 0 - 1 would wrap round.
    if (key == "Left") return _caret - (_caret > 0);
    if (key == "Right") return std::min(_caret + 1, length);
    if (key == "Home") return 0;
    if (key == "End") return length;
    if (length == 0 || (key != "Up" && key != "Down")) return {};
    const Rect caret = Fitted().Caret(_caret);
    // Looks one caret height up or down: from a centre at 42 with a height of 28, Up looks at 14.
    return _block.CharacterAt(caret.Center() + caret.size * (key == "Up" ? -1.0f : 1.0f));
}

void TextField::Shortcut(std::string_view key) {
    const std::u32string text = Text::Decode(_text);
    const size_t from = std::min(_caret, _selectionStart);
    const size_t to = std::max(_caret, _selectionStart);
    if (key == "A") {
        _selectionStart = 0;
        MoveCaret(text.size(), true);
    } else if (key == "V") {
        if (const std::string pasted = Device::ClipboardText(); !pasted.empty()) Replace(from, to, pasted);
    } else if ((key == "C" || key == "X") && from != to && !_password) {
        Device::SetClipboardText(Text::Encode(text.substr(from, to - from)));
        if (key == "X") Replace(from, to, {});
    }
}

const TextBlock& TextField::Fitted() {
    // Tests and sets the flag in one step; edits, a new placeholder and a new layout clear it.
    if (!std::exchange(_fitted, true)) {
        const Vector2 room = GetWidget().Inside().size;
        _block.SetText(RichText::Literal(ShownText()));
        const UiAlign verticalAlign = _multiline ? UiAlign::Top : UiAlign::Center;
        // The placeholder keeps within the field; a text runs on, and is scrolled to its caret.
        const Vector2 box = _text.empty() ? room : _multiline ? Vector2(room.x, endless) : Vector2(endless, room.y);
        const UiAlign align = _text.empty() && GetWidget().Mirrored() ? UiAlign::End : UiAlign::Start;
        _block.Fit(
            box,
            {.size = _textSize, .shrink = _text.empty() ? 0.7f : 1, .align = align, .verticalAlign = verticalAlign});
    }
    return _block;
}

Vector2 TextField::Indent() {
    if (_multiline || _text.empty() || !GetWidget().Mirrored()) return {};
    // A text that ends at 50 in a room of 200 is moved by 150. One wider than the room gets 0, and
    // scrolling takes over.
    return {std::max(0.0f, GetWidget().Inside().size.x - Fitted().Bounds().End().x), 0};
}

void TextField::Draw(Painter& painter) {
    const Rect room = GetWidget().Inside();
    const bool focused = HasFocus();
    const Rect caret = Fitted().Caret(focused ? _caret : 0);
    // Pulls the scroll back when the text has become shorter; a negative result is raised to 0 in
    // the next step.
    _scroll = glm::min(_scroll, _block.Bounds().End() - room.size);
    // Moves no further than the caret needs. In a room 100 wide, a caret from 250 to 252 turns a
    // scroll of 0 into 152.
    _scroll = glm::max(glm::min(glm::max(_scroll, caret.End() - room.size), caret.position), 0.0f);
    const Vector2 origin = room.position - _scroll + Indent();

    if (focused) {
        const float radius = GetComponent<Image>()->Radius();
        painter.Draw({.rect = GetWidget().Box(), .color = _focusColor, .radius = radius, .rim = caretWidth});
    }
    // Set after the rim, which lies around the whole box and would be cut by it. The margin leaves
    // space for a caret at the edge.
    painter.state.clip = Intersection(painter.state.clip, painter.state.ToScreen(Expanded(room, caretWidth * 2)));
    for (const PlacedGlyph& glyph : _block.Glyphs()) {
        // A glyph is selected if it lies before just one of the two ends. With ends 2 and 5, these
        // are glyphs 2, 3 and 4.
        if (!focused || (glyph.character < _caret) == (glyph.character < _selectionStart)) continue;
        const Rect cell{origin + glyph.position - Vector2(0, _textSize * 0.95f), {glyph.advance, caret.size.y}};
        painter.Draw({cell, _focusColor.WithAlpha(0.35f)});
    }
    painter.Draw(_block.Glyphs(), origin, _block.Size(), _text.empty() ? _placeholderColor : _textColor);
    // Lit for the first 0.6 of each second since the caret last moved.
    if (focused && std::fmod(Time::UnscaledNow() - _caretMovedAt, 1) < 0.6) {
        painter.Draw({{origin + caret.position, {caretWidth, caret.size.y}}, _focusColor});
    }
}

} // namespace rz
