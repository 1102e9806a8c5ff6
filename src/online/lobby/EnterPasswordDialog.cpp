/*
 * Turns the typed password into a key, tests it against the room's lock and gives it to the
 * callback only if it fits. The key is derived in the background, and a wrong password leaves the
 * dialog open for another try.
 */
#include "online/lobby/EnterPasswordDialog.h"

#include "app/UIManager.h"
#include "platform/net/RoomPassword.h"
#include "platform/scene/Background.h"
#include "platform/scene/RegisterComponent.h"
#include "platform/ui/TextField.h"

namespace rz {

RZ_COMPONENT(EnterPasswordDialog);

void EnterPasswordDialog::OnOpen(const Params& param) {
    _onSuccess = param.Get<Callback>(0).value();
    _lock = param.GetText(1);
    inputPass->submitted.Subscribe(this, [this](const std::string&) { CheckPass(); });
}

void EnterPasswordDialog::CheckPass() {
    RunInBackground(
        this, [password = inputPass->Text(), lock = _lock] { return RoomPassword::KeyFor(password, lock); },
        [this](const std::string& key) { TryKey(key); });
}

void EnterPasswordDialog::TryKey(const std::string& key) {
    // The player may have closed the dialog while the key was being derived.
    if (IsClosed()) return;
    if (!RoomPassword::Opens(key, _lock)) return UIManager::ins->ShowMessage("Password incorrect. Try enter again!");
    _onSuccess(key);
    Close();
}

} // namespace rz
