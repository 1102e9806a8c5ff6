#pragma once

#include "platform/ui/Button.h"

namespace rz {

enum class ToggleLook { None, Switch, Check, Radio };
BOOST_DESCRIBE_ENUM(ToggleLook, None, Switch, Check, Radio)

// A button that is on or off. It shows that by its `mark`, by the styles `onStyle` and `offStyle`, or by the objects
// that it `shows`. Under a ToggleGroup, turning it on turns the others off.
class Toggle : public Button {
public:
    Operations onChange;
    // Only when it is turned on: the choice of a tab or an option.
    Operations onSelect;
    Event<bool> changed;

    bool IsOn() const { return _isOn; }
    void SetOn(bool on) { Set(on, true); }
    void SetOnWithoutNotify(bool on) { Set(on, false); }
    ToggleLook Look() const { return _mark; }
    // 0 when off and 1 when on, and between while it moves.
    float Position() const { return _position.Value(); }

    void OnBuild() override;
    void OnCreate() override;

private:
    void OnClicked() override;
    void Set(bool on, bool notify);
    void ShowState();

    bool _isOn = false;
    ToggleLook _mark = ToggleLook::Switch;
    std::string _onStyle;
    std::string _offStyle;
    std::vector<Ref<SceneObject>> _shows;
    Glide _position;

    BOOST_DESCRIBE_CLASS(Toggle, (Button), (onChange, onSelect), (), (_isOn, _mark, _onStyle, _offStyle, _shows))
};

// Of the toggles under it, at most one is on.
class ToggleGroup : public Component {
public:
    // Whether a click may turn off the one that is on.
    bool allowNone = false;

    std::vector<Ref<Toggle>> Toggles() const;
    // -1 for none.
    int SelectedIndex() const;

private:
    BOOST_DESCRIBE_CLASS(ToggleGroup, (Component), (allowNone), (), ())
};

} // namespace rz
