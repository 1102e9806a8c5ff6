#include "app/navigation/LoadingView.h"

#include "platform/scene/RegisterComponent.h"
#include "platform/ui/Label.h"

namespace rz {

RZ_COMPONENT(LoadingView);

void LoadingView::OnCreate() {
    // One that is on its way out covers nothing any more.
    if (ins && (ins->IsClosed() || ins->Object().IsDoomed())) ins = nullptr;
    ClaimSingleton(ins);
}

void LoadingView::ShowWaitText(const std::string& text) {
    waitingLabel->SetEnabled(true);
    waitingLabel->SetTranslated(text);
}

} // namespace rz
