#pragma once

#include "platform/scene/Operations.h"
#include "platform/ui/Control.h"
#include "platform/ui/text/TextBlock.h"

namespace rz {

struct InputEvent;

enum class TextContent { Any, Integer, Decimal };
BOOST_DESCRIBE_ENUM(TextContent, Any, Integer, Decimal)

// An Image with a text that the player edits, always shown literally. It has the keyboard from a tap until Return,
// Escape or a tap elsewhere.
class TextField : public Control {
public:
    // Each with the text: after every change, on Return, and whenever the focus leaves.
    Operations onChange;
    Operations onSubmit;
    Operations onEndEdit;
    Event<const std::string&> changed;
    Event<const std::string&> submitted;
    Event<const std::string&> editEnded;

    const std::string& Text() const { return _text; }
    // What the limit and the content type do not allow is dropped.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    // A key of the Translation.
    void SetPlaceholder(std::string key);
    void SetLimit(int characters) { _limit = characters; }
    // Dots for a password, and the placeholder while it is empty.
    std::string ShownText() const;

    bool HasFocus() const;
    void Focus();
    void Unfocus();
    // A key or a typed text, while it has the focus.
    void Type(const InputEvent& event);

    void OnAttach() override;
    void OnDisable() override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnLaidOut() override { _fitted = false; }
    void Draw(Painter& painter) override;

private:
    void Replace(size_t from, size_t to, std::string_view typed);
    bool Accepts(const std::u32string& text, size_t at, char32_t character) const;
    void Notify(const std::string& before);
    void Edit(const InputEvent& key);
    void Shortcut(std::string_view key);
    std::optional<size_t> CaretAfter(std::string_view key);
    void MoveCaret(size_t to, bool select);
    const TextBlock& Fitted();
    // Where a short line begins: at the right in a mirrored interface, so that it reads from where it is typed.
    Vector2 Indent();

    std::string _text;
    std::string _placeholder;
    bool _password = false;
    bool _multiline = false;
    // In characters; 0 for none.
    int _limit = 0;
    TextContent _accepts = TextContent::Any;
    float _textSize = 24;
    Color _textColor = Colors::White;
    Color _placeholderColor = Colors::White;
    Color _focusColor = Colors::White;

    // The selection lies between the two.
    size_t _caret = 0;
    size_t _selectionStart = 0;
    double _caretMovedAt = 0;
    TextBlock _block;
    bool _fitted = false;
    Vector2 _scroll;

    BOOST_DESCRIBE_CLASS(TextField, (Control), (onChange, onSubmit, onEndEdit), (),
                         (_text, _placeholder, _password, _multiline, _limit, _accepts, _textSize, _textColor,
                          _placeholderColor, _focusColor))
};

} // namespace rz
