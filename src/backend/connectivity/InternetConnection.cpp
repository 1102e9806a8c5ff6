/*
 * Answers from the device's reachability whether there is a network, and opens the no-connection
 * dialog only when there is none and the caller asked.
 */
#include "backend/connectivity/InternetConnection.h"

#include "app/dialogs/IDialogManager.h"
#include "backend/connectivity/NoInternetConnectionDialog.h"
#include "platform/net/Reachability.h"

namespace rz::InternetConnection {

bool InternetStatus() {
    return Reachability::IsReachable();
}

bool CheckInternetStatusWithShowDialog(bool showDialog) {
    if (InternetStatus()) return true;
    if (showDialog) Dialogs().Open<NoInternetConnectionDialog>();
    return false;
}

} // namespace rz::InternetConnection
