/*
 * Shows one region with its ping and passes a choice on to the dialog. While that is open, it
 * calls either UpdatePing or ShowNoPing in each physics step, so each of them must set everything
 * that the other changes.
 */
#include "online/regions/RegionItemView.h"

#include "online/regions/PingIndicatorImage.h"
#include "online/regions/SelectRegionDialog.h"
#include "platform/rooms/RoomClient.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/templates/Theme.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace rz {

RZ_COMPONENT(RegionItemView);

void RegionItemView::Init(const std::string& code, const std::string& label, SelectRegionDialog& window) {
    regionCode = code;
    regionNameText->SetTranslated(label);
    dialog = window;
    // Compared only here, so the mark shows the region in use when the row was made.
    if (code == Rooms().Region()) ApplyStyle(Object(), "selected");
}

void RegionItemView::UpdatePing(int milliseconds) {
    ping = milliseconds;
    pingText->SetText(std::to_string(ping));
    indicatorPing->Object().SetActive(true);
    indicatorPing->Updateindicator(ping);
    _unavailable->SetActive(false);
    _button->SetInteractable(true);
}

void RegionItemView::ShowNoPing(bool awaited) {
    ping = -1;
    pingText->SetText("");
    indicatorPing->Object().SetActive(false);
    // A row still waiting is just blank.
    _unavailable->SetActive(!awaited);
    _button->SetInteractable(false);
}

void RegionItemView::Select() {
    dialog->SelectRegion(regionCode);
}

} // namespace rz
