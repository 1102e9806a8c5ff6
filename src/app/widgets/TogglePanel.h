#pragma once

#include "platform/scene/Component.h"

namespace rz {

class Label;
class Toggle;

// One option of a TogglePanel.
struct ToggleObject {
    // Whether it is offered.
    bool isEnabled = true;
    // Without them, the toggle keeps the caption of its template.
    std::string toggleParamName;
    Ref<Label> toggleParamNameText;
    Ref<Toggle> toggle;
    int value = 0;

    void UpdateUI() const;
};
BOOST_DESCRIBE_STRUCT(ToggleObject, (), (isEnabled, toggleParamName, toggleParamNameText, toggle, value))

// A captioned choice between numbers. A ToggleGroup above the toggles keeps one on. With no `toggles` listed, the
// options are the toggles under it, and stand for 0, 1, 2 and so on.
class TogglePanel : public Component {
public:
    int selectedNumber = 0;
    Event<int> onValueChanged;

    void OnCreate() override;
    // Selects the option with this value, as a touch on it does.
    void ValueChange(int val);
    void UpdateData();

private:
    std::string settingName;
    Ref<Label> settingNameText;
    std::vector<ToggleObject> toggles;

    BOOST_DESCRIBE_CLASS(TogglePanel, (Component), (selectedNumber, ValueChange), (),
                         (settingName, settingNameText, toggles))
};

} // namespace rz
