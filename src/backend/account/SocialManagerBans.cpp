/*
 * Asks the backend about bans every two seconds until one reply has been applied, then leaves
 * further checks to direct calls of CheckBan. ApplyBan copies the reply into the public ban fields
 * and shows the window if there is one.
 */
#include "backend/account/BanWindow.h"
#include "backend/account/SocialManager.h"
#include "backend/client/PhpRequest.h"
#include "backend/connectivity/InternetConnection.h"
#include "platform/device/Device.h"

namespace rz {
namespace {

constexpr double secondsBetweenChecks = 2;

} // namespace

void SocialManager::StartCheckBan() {
    StartRoutine(this, CheckOnBan());
}

Routine SocialManager::CheckOnBan() {
    while (!BanChecked) {
        // Sending does not set BanChecked, only a reply does: one that takes five seconds sees
        // requests at 0, 2 and 4.
        if (InternetConnection::InternetStatus()) CheckBan();
        co_await Seconds(secondsBetweenChecks);
    }
}

void SocialManager::CheckBan() {
    PhpRequest("GetBan")
        .Repeatable()
        .WithToken()
        .WithBody({{"PlayerID", PlayerID()}, {"DeviceID", Device::UniqueIdentifier()}})
        .WhenSuccess([this](const Json& reply) { ApplyBan(reply); })
        .Execute(this);
}

void SocialManager::ApplyBan(const Json& reply) {
    BanChecked = true;
    // Counts seconds left, not a point in time: 3600 is one more hour. Without it the flags stay
    // as they are.
    const auto secondsLeft = reply["unblockAfterTimestamp"].Integer();
    if (!secondsLeft) return;
    if (*secondsLeft <= 0) {
        gameBan = chatBan = tradeBan = false;
        return;
    }
    banTime = *secondsLeft;
    // Fields absent from the reply keep their earlier values.
    banReason = reply["reason"].Text().value_or(banReason);
    chatBan = reply["chat"].Flag().value_or(chatBan);
    tradeBan = reply["trade"].Flag().value_or(tradeBan);
    gameBan = reply["game"].Flag().value_or(gameBan);
    if (BanWindow::ins) BanWindow::ins->ShowBanWindow(banTime, banReason);
}

} // namespace rz
