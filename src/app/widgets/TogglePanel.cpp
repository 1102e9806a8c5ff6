#include "app/widgets/TogglePanel.h"

#include "app/utilities/SequenceExtensions.h"
#include "platform/core/Log.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"

namespace rz {

RZ_COMPONENT(TogglePanel);

void ToggleObject::UpdateUI() const {
    toggle->Object().SetActive(isEnabled);
    if (isEnabled && toggleParamNameText) toggleParamNameText->SetTranslated(toggleParamName);
}

void TogglePanel::OnCreate() {
    if (toggles.empty()) {
        for (int value = 0; const Ref<Toggle>& toggle : Object().GetComponentsInChildren<Toggle>()) {
            toggles.push_back({.toggle = toggle, .value = value++});
        }
    }
    UpdateData();
    for (const ToggleObject& option : toggles) {
        option.toggle->changed.Subscribe(this, [this, value = option.value](bool on) {
            if (on) ValueChange(value);
        });
    }
}

void TogglePanel::UpdateData() {
    if (settingNameText) settingNameText->SetTranslated(settingName);
    for (const ToggleObject& option : toggles) option.UpdateUI();
}

void TogglePanel::ValueChange(int val) {
    Log::Info("val change  {}  {}", settingName, val);
    selectedNumber = val;
    onValueChanged.Raise(val);
    const ToggleObject option =
        SequenceExtensions::FirstOrDefault(toggles, [val](const ToggleObject& o) { return o.value == val; });
    if (option.toggle && !option.toggle->IsOn()) option.toggle->SetOn(true);
}

} // namespace rz
