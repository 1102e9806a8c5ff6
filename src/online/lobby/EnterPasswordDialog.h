#pragma once

#include "app/dialogs/BaseDialog.h"

namespace rz {

class TextField;

// Asks for a room's password. Opened with a Callback, which is given the key, and the room's lock.
class EnterPasswordDialog : public BasePopUpDialog {
public:
    using Callback = std::function<void(const std::string& key)>;

    void OnOpen(const Params& param) override;
    void CheckPass();

private:
    void TryKey(const std::string& key);

    Ref<TextField> inputPass;
    Callback _onSuccess;
    std::string _lock;

    BOOST_DESCRIBE_CLASS(EnterPasswordDialog, (BasePopUpDialog), (CheckPass), (), (inputPass))
};

} // namespace rz
