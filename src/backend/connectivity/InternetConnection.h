#pragma once

// The device's own word on the network; nothing is sent to find out.
namespace rz::InternetConnection {

bool InternetStatus();
// With `showDialog`, also tells the player when it is unreachable.
bool CheckInternetStatusWithShowDialog(bool showDialog = false);

} // namespace rz::InternetConnection
