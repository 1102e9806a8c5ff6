#pragma once

#include "platform/scene/Operations.h"
#include "platform/ui/Control.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Label.h"

namespace rz {

// An Image and a Row that can be clicked. It makes the children for its `icon` and `text`; others follow them.
class Button : public Control {
public:
    Operations onClick;
    Event<> clicked;

    // The label of its text, which is made now if it has had none.
    Label& Caption();
    void SetText(std::string text) { Caption().SetText(std::move(text)); }
    template <class... Args>
    void SetTranslated(std::string key, const Args&... args) {
        Caption().SetTranslated(std::move(key), args...);
    }
    void SetIcon(std::string_view name);

    void OnAttach() override;
    void OnBuild() override;
    void OnRestyled() override;
    void OnPointerClick(const PointerEvent& event) override;
    void AffectDrawing(UiState& state) override;

protected:
    // Between the global click event and this button's own handlers.
    virtual void OnClicked() {}

private:
    std::string _text;
    bool _translate = true;
    IconName _icon;
    // The theme's style for the caption.
    std::string _textStyle;
    Color _textColor = Colors::White;
    float _textSize = 24;
    std::optional<Color> _iconColor;
    float _iconSize = 32;
    float _pressedScale = 1;
    // Shows the first of its keys, once a keyboard is in use.
    bool _showKey = false;
    std::string _keyStyle = "keyHint";
    // Raises no global click event.
    bool _silent = false;
    Ref<Label> _madeCaption;
    Ref<Icon> _madeIcon;

    BOOST_DESCRIBE_CLASS(Button, (Control), (onClick), (),
                         (_text, _translate, _icon, _textStyle, _textColor, _textSize, _iconColor, _iconSize,
                          _pressedScale, _showKey, _keyStyle, _silent, _madeCaption, _madeIcon))
};

} // namespace rz
