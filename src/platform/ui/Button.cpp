/*
 * Makes the button's children when they are first needed and keeps them in step with its fields.
 * Building creates the caption and key hint, while OnRestyled creates the icon and copies colours
 * and sizes to icon and caption. _madeCaption and _madeIcon tell which of the two exist, so
 * neither is made twice. A click passes through OnPointerClick, and a press only changes how the
 * button is drawn.
 */
#include "platform/ui/Button.h"

#include "platform/input/Input.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/templates/Theme.h"
#include "platform/ui/Image.h"
#include "platform/ui/Row.h"
#include "platform/ui/Ui.h"

namespace rz {

// Hides its widget from those who play by touch.
class KeyHint : public UiComponent {
public:
    void Affect(UiState& state) override { state.alpha *= Input::KeyboardInUse(); }

private:
    BOOST_DESCRIBE_CLASS(KeyHint, (UiComponent), (), (), ())
};

RZ_COMPONENT(KeyHint);
RZ_COMPONENT(Button);

void Button::OnAttach() {
    Control::OnAttach();
    Object().GetOrAddComponent<Image>();
    Object().GetOrAddComponent<Row>();
}

void Button::OnBuild() {
    if (!_text.empty()) Caption().Show(_text, _translate, {});
    if (_showKey && !_key.empty()) {
        SceneObject& hint = SceneObject::Create("KeyHint", Object());
        hint.AddComponent<Label>().SetText(_key.front());
        ApplyStyle(hint, _keyStyle);
    }
    OnRestyled();
}

Label& Button::Caption() {
    if (!_madeCaption) {
        SceneObject& object = SceneObject::Create("Caption", Object());
        // Goes right behind the icon, or first if there is none. An icon made later puts itself
        // first, so the order is the same whichever is made first.
        object.SetSiblingIndex(_madeIcon ? _madeIcon->Object().SiblingIndex() + 1 : 0);
        _madeCaption = object.AddComponent<Label>();
        ApplyStyle(object, _textStyle);
        // Needs _madeCaption to be set, or the new label would miss its colour and size. The
        // qualified call leaves out overrides in derived classes.
        Button::OnRestyled();
    }
    return *_madeCaption;
}

void Button::SetIcon(std::string_view name) {
    _icon = IconName::FromText(name);
    Button::OnRestyled();
}

void Button::OnRestyled() {
    if (_icon.code && !_madeIcon) {
        _madeIcon = SceneObject::Create("Icon", Object()).AddComponent<Icon>();
        _madeIcon->Object().SetAsFirstSibling();
    }
    if (_madeIcon) {
        // An icon set to the empty name is hidden and kept, ready for the next SetIcon.
        _madeIcon->Object().SetActive(_icon.code != 0);
        _madeIcon->SetIcon(_icon);
        _madeIcon->SetColor(_iconColor.value_or(_textColor));
        _madeIcon->SetSize(_iconSize);
    }
    if (_madeCaption) {
        _madeCaption->SetColor(_textColor);
        _madeCaption->SetSize(_textSize);
    }
}

void Button::OnPointerClick(const PointerEvent&) {
    if (!Interactable()) return;
    if (!_silent) Ui::Clicked().Raise(GetWidget());
    OnClicked();
    onClick.Raise();
    clicked.Raise();
}

void Button::AffectDrawing(UiState& state) {
    Control::AffectDrawing(state);
    if (PressAmount() == 0) return;
    const Vector2 center = GetWidget().Box().Center();
    state.Translate(center);
    // Scales about the centre of the box: with a _pressedScale of 0.9 and a PressAmount of 0.5,
    // both axes are multiplied by 0.95.
    for (const int axis : {0, 1}) state.transform[axis] *= Lerp(1.0f, _pressedScale, PressAmount());
    state.Translate(-center);
}

} // namespace rz
