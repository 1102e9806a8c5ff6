#pragma once

#include "garage/hub/TuningEditorDialog.h"
#include "garage/suspension/SuspensionSetting.h"

namespace rz {

class Label;
class Slider;
class SuspensionSettingsScrollItemView;
class Template;

// A list of settings and one slider, whose every move goes to the car and the working copy.
class SuspensionSettingsDialog : public TuningEditorDialog {
public:
    void OnOpen(const Params& param) override;

    // Loads the slider, and changes nothing yet.
    void ChangeState(SuspensionSettingsScrollItemView& view);
    void OnChangedSlider(float value);

private:
    void ApplySelectedStateSettings();
    void ApplyCurValuesToSlider();
    void ShowValue();

    std::vector<SuspensionSetting> setupsData;
    std::shared_ptr<Template> scrollViewItemPrefab;
    Ref<SceneObject> content;
    std::vector<Ref<SuspensionSettingsScrollItemView>> views;
    Ref<SuspensionSettingsScrollItemView> selectedView;
    SuspensionSetting currentData;
    Ref<Slider> slider;
    Ref<Label> labelMin;
    Ref<Label> LabelMid;
    Ref<Label> LabelMax;
    Ref<Label> _name;
    Ref<Label> _value;

    BOOST_DESCRIBE_CLASS(SuspensionSettingsDialog, (TuningEditorDialog), (OnChangedSlider), (),
                         (setupsData, scrollViewItemPrefab, content, views, selectedView, currentData, slider, labelMin,
                          LabelMid, LabelMax, _name, _value))
};

} // namespace rz
