/*
 * An entry of the suspension list that carries its own copy of a setting, which the dialog reads
 * when the entry is selected.
 */
#pragma once

#include "garage/suspension/SuspensionSetting.h"
#include "platform/scene/Component.h"

namespace rz {

class Image;
class Label;
class SuspensionSettingsDialog;

class SuspensionSettingsScrollItemView : public Component {
public:
    SuspensionSetting data;

    void Init(const SuspensionSetting& setting, SuspensionSettingsDialog& owner);
    void Select();
    void OnSelect() { border->SetActive(true); }
    void OnDeselect() { border->SetActive(false); }

private:
    // Set by Init, not by the scene, and so left out of the description below. Select needs it.
    Ref<SuspensionSettingsDialog> dialog;
    Ref<Image> icon;
    Ref<SceneObject> border;
    Ref<Label> settingNameText;
    Ref<Label> settingSideText;
    Ref<SceneObject> settingSidePanel;

    BOOST_DESCRIBE_CLASS(SuspensionSettingsScrollItemView, (Component), (data, Select), (),
                         (icon, border, settingNameText, settingSideText, settingSidePanel))
};

} // namespace rz
