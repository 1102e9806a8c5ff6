/*
 * Fills the labels of one side of the cloud window, either with a save's figures or with dashes
 * when they cannot be read. The date label is optional and is skipped when absent, while the other
 * four are used unchecked and must be set.
 */
#include "data/sync/CloudManagerView.h"

#include "app/utilities/Digits.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Label.h"

namespace rz {

RZ_COMPONENT(CloudManagerView);

void CloudManagerView::UpdateView(int level, int money, int gold, int carsCount, const std::string& syncDate) {
    levelText->SetText(std::to_string(level));
    moneyText->SetText(Digits::Pattern(money));
    goldText->SetText(Digits::Pattern(gold));
    carsCountText->SetText(std::to_string(carsCount));
    if (syncDateText) syncDateText->SetText(syncDate);
}

void CloudManagerView::ShowUnknown(const std::string& syncDate) {
    for (const Ref<Label>& figure : {levelText, moneyText, goldText, carsCountText}) figure->SetText("-");
    if (syncDateText) syncDateText->SetText(syncDate);
}

} // namespace rz
