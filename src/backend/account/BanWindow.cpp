/*
 * Fills in and shows the ban notice, on an object that outlives scene changes once it has claimed
 * `ins`.
 */
#include "backend/account/BanWindow.h"

#include "platform/scene/Engine.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/translation/Translation.h"
#include "platform/ui/Label.h"

namespace rz {

RZ_COMPONENT(BanWindow);

void BanWindow::OnCreate() {
    if (ClaimSingleton(ins)) Object().KeepAcrossScenes();
}

void BanWindow::ShowBanWindow(std::int64_t banTime, const std::string& banReason) {
    canvas->SetActive(true);
    banReasonText->SetTranslated("REASON: {0}", banReason);
    // 93,780 seconds give 1 day, 26 % 24 = 2 hours and 1563 % 60 = 3 minutes. Parts that are 0 are
    // left out, so under a minute the text is empty.
    const std::pair<const char*, std::int64_t> parts[] = {
        {"{0} Days ", banTime / 86'400}, {"{0} Hours ", banTime / 3600 % 24}, {"{0} Minutes ", banTime / 60 % 60}};
    std::string time;
    for (const auto& [format, count] : parts) {
        if (count > 0) time += Translate(format, count);
    }
    timeUntilunblockText->SetTranslated("{0} til Unblock.", time);
}

void BanWindow::Quit() {
    Engine::Current().Quit();
}

} // namespace rz
