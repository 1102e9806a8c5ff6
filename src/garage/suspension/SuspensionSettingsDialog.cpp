/*
 * Fills a list with one view per setting and lets a single slider edit the selected one. A view's
 * Select comes back to ChangeState, which moves the highlight, copies the view's data and loads
 * the slider from the working copy. From then on OnChangedSlider passes the moves to that copy's
 * Apply.
 */
#include "garage/suspension/SuspensionSettingsDialog.h"

#include "car/CarManager.h"
#include "economy/checkout/ZanShopManager.h"
#include "garage/suspension/SuspensionSettingsScrollItemView.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/templates/Template.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace rz {

RZ_COMPONENT(SuspensionSettingsDialog);

void SuspensionSettingsDialog::OnOpen(const Params&) {
    for (SuspensionSetting& setting : setupsData) {
        setting.TakeRange();
        views.push_back(scrollViewItemPrefab->Instantiate(content).GetComponent<SuspensionSettingsScrollItemView>());
        views.back()->Init(setting, *this);
    }
    if (!views.empty()) ChangeState(*views.front());
}

void SuspensionSettingsDialog::ChangeState(SuspensionSettingsScrollItemView& view) {
    if (selectedView) selectedView->OnDeselect();
    selectedView = view;
    view.OnSelect();
    currentData = view.data;
    // The range goes in before the value, so that the value meets this entry's ends and not those
    // of the entry before.
    ApplySelectedStateSettings();
    ApplyCurValuesToSlider();
}

void SuspensionSettingsDialog::ApplySelectedStateSettings() {
    slider->SetRange(currentData.minValue, currentData.maxValue);
    _name->SetTranslated(currentData.settingName);
    labelMin->SetTranslated(currentData.minText);
    LabelMid->SetTranslated(currentData.midText);
    LabelMax->SetTranslated(currentData.maxText);
}

void SuspensionSettingsDialog::ApplyCurValuesToSlider() {
    slider->SetWholeNumbers(currentData.IsWhole());
    // A notifying call would count as a move by the player and apply the value again.
    slider->SetValueWithoutNotify(currentData.ValueIn(TunedBuild()));
    ShowValue();
}

void SuspensionSettingsDialog::OnChangedSlider(float value) {
    const Ref<CarSettings> car = CarManager::ins->lastSpawnedCar;
    if (!car || IsClosed()) return;
    currentData.Apply(value, *car, TunedBuild());
    ShowValue();
}

void SuspensionSettingsDialog::ShowValue() {
    // A value of 0.25 with a factor of 100 reads as 25.
    _value->SetTranslated(currentData.valueText, std::lround(slider->Value() * currentData.shownFactor));
}

} // namespace rz
