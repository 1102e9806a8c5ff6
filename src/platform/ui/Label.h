#pragma once

#include "platform/translation/Translation.h"
#include "platform/ui/UiComponent.h"
#include "platform/ui/text/TextBlock.h"

namespace rz {

// A text, with the tags of RichText unless it is `literal`. Where it does not fit it wraps, then shrinks, then ends
// in an ellipsis. The text that a template gives is a key of the Translation.
class Label : public UiComponent {
public:
    // Shown as it is, in every language.
    void SetText(std::string text) { Show(std::move(text), false, {}); }
    // Looked up and filled as by Translate, and again whenever the language changes.
    template <class... Args>
    void SetTranslated(std::string key, const Args&... args) {
        Show(std::move(key), true, {fmt::format("{}", args)...});
    }
    void Show(std::string text, bool translate, std::vector<std::string> arguments);

    // In the current language, with its tags.
    std::string Text() const;
    // As the player reads it.
    std::string PlainText();

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    void SetSize(float size) { ChangeLayout(_size, size); }
    void SetLiteral(bool literal);

    // Cut short although it has no `ellipsis`, which allows that.
    bool IsClipped() { return Fitted().IsCutShort() && !_ellipsis; }
    // Around the letters, in the widget's pixels.
    Rect InkRect();

    UiExtent Measure(int axis, float insideWidth) override;
    void OnLaidOut() override { _fitted = false; }
    void OnRestyled() override { _parsedIn = 0; }
    void Draw(Painter& painter) override;

private:
    TextBlock& Parsed();
    TextBlock& Fitted();

    std::string _text;
    bool _translate = true;
    std::vector<std::string> _arguments;
    bool _literal = false;
    float _size = 24;
    bool _bold = false;
    bool _italic = false;
    Color _color = Colors::White;
    UiAlign _align = UiAlign::Start;
    UiAlign _valign = UiAlign::Center;
    int _lines = 0;
    float _lineHeight = 1.2f;
    float _shrink = 0.7f;
    bool _ellipsis = false;
    float _outline = 0;
    Color _outlineColor = Colors::Black;
    // How far down the shadow falls.
    float _textShadow = 0;

    TextBlock _block;
    // The Translation's version; 0 when the text has changed.
    unsigned _parsedIn = 0;
    bool _fitted = false;

    BOOST_DESCRIBE_CLASS(Label, (UiComponent), (), (),
                         (_text, _translate, _arguments, _literal, _size, _bold, _italic, _color, _align, _valign,
                          _lines, _lineHeight, _shrink, _ellipsis, _outline, _outlineColor, _textShadow))
};

} // namespace rz
