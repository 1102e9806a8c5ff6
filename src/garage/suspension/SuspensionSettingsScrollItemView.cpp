/*
 * Fills a list entry from its setting and hands its selection to the dialog, which answers through
 * OnSelect and OnDeselect.
 */
#include "garage/suspension/SuspensionSettingsScrollItemView.h"

#include "garage/suspension/SuspensionSettingsDialog.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace rz {

RZ_COMPONENT(SuspensionSettingsScrollItemView);

void SuspensionSettingsScrollItemView::Init(const SuspensionSetting& setting, SuspensionSettingsDialog& owner) {
    data = setting;
    dialog = owner;
    icon->SetPicture(data.icon);
    settingNameText->SetTranslated(data.settingName);
    // An entry without a side gets BACK too, but the next line hides the panel.
    settingSideText->SetTranslated(data.pos == WheelPosition::FRONT ? "FRONT" : "BACK");
    settingSidePanel->SetActive(data.pos != WheelPosition::NONE);
}

void SuspensionSettingsScrollItemView::Select() {
    dialog->ChangeState(*this);
}

} // namespace rz
