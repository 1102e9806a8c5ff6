/*
 * Holds the list of open windows behind the IDialogManager interface, whose templates turn a class
 * into its name and call the overrides here. The list changes only in CreateDialog, which adds,
 * and Forget, which removes.
 */
#pragma once

#include "app/dialogs/IDialogManager.h"

namespace rz {

class DialogManager final : public IDialogManager {
public:
    explicit DialogManager(Ref<SceneObject> dialogsParent) : _dialogsParent(dialogsParent) {}

    void Escape() override;
    // This is the live list, so copy it before a loop that opens or closes dialogs.
    const std::vector<Entry>& OpenedDialogs() const override { return _opened; }
    Ref<SceneObject> DialogsParent() const override { return _dialogsParent; }
    void Open(const std::string& className, bool requireInternetConnection, Action onClose,
              const Params& param) override;
    void Close(std::string_view className) override;
    Ref<BaseDialog> GetOpenedDialog(std::string_view className) const override;
    bool DialogIsOpened(std::string_view className) const override;
    void CloseAllExcluding(std::string_view className) override;
    void ShowScreenMessage(const std::string& className, Action onClose, const Params& param) override;

private:
    // Creates and lists the dialog but does not open it.
    BaseDialog& CreateDialog(const std::string& className);
    // Drops the entry alone and leaves the dialog as it is; an unknown name does nothing.
    void Forget(std::string_view className);
    Ref<BaseDialog> EscapeTarget() const;
    // Keeps the top panel open exactly while a window that needs it is.
    void UpdateView();

    Ref<SceneObject> _dialogsParent;
    // The order matters, as EscapeTarget chooses by it.
    std::vector<Entry> _opened;
};

} // namespace rz
