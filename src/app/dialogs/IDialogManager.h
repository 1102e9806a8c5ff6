#pragma once

#include "app/dialogs/BaseDialog.h"
#include "app/locators/IManager.h"

namespace rz {

class BaseScreenMessage;

// Opens and closes the windows, at most one of each class, and routes the back key. It knows them by class name, so
// a new window needs only its class and its template under Prefabs/Dialogs.
//   Dialogs().Open<SettingsDialog>();
//   Dialogs().OpenWith<AreYouSureDialog>("Sell this car?", Owned(this, [this] { Sell(); }));
class IDialogManager : public IManager {
public:
    struct Entry {
        std::string className;
        // Empty if it was destroyed without closing.
        Ref<BaseDialog> dialog;
        bool isPopUp = false;
    };

    Ref<BaseDialog> lastOpened;

    // Does nothing, and drops `onClose`, while a T is open or the network is needed and unreachable. `onClose` runs
    // when the dialog starts to close; wrap it in Owned if what it touches may be gone by then.
    template <std::derived_from<BaseDialog> T>
    void Open(bool requireInternetConnection = false, Action onClose = {}, const Params& param = {}) {
        Open(NameOf<T>(), requireInternetConnection, std::move(onClose), param);
    }

    template <std::derived_from<BaseDialog> T, class... Values>
    void OpenWith(Values... values) {
        Open<T>(false, {}, {Param(std::move(values))...});
    }

    template <std::derived_from<BaseDialog> T>
    void Close() {
        Close(NameOf<T>());
    }

    template <std::derived_from<BaseDialog> T>
    Ref<T> GetOpenedDialog() const {
        return GetOpenedDialog(NameOf<T>()).template As<T>();
    }

    template <std::derived_from<BaseDialog> T>
    bool DialogIsOpened() const {
        return DialogIsOpened(NameOf<T>());
    }

    template <std::derived_from<BaseDialog> T>
    void CloseAllExcludingThis() {
        CloseAllExcluding(NameOf<T>());
    }

    template <std::derived_from<BaseScreenMessage> T>
    void ShowScreenMessage(Action onClose = {}, const Params& param = {}) {
        ShowScreenMessage(NameOf<T>(), std::move(onClose), param);
    }

    // A dialog that one of their callbacks opens stays open.
    void CloseAllDialogs() { CloseAllExcluding({}); }
    // The back key.
    virtual void Escape() = 0;
    // In the order of opening.
    virtual const std::vector<Entry>& OpenedDialogs() const = 0;
    virtual Ref<SceneObject> DialogsParent() const = 0;

    virtual void Open(const std::string& className, bool requireInternetConnection, Action onClose,
                      const Params& param) = 0;
    virtual void Close(std::string_view className) = 0;
    virtual Ref<BaseDialog> GetOpenedDialog(std::string_view className) const = 0;
    virtual bool DialogIsOpened(std::string_view className) const = 0;
    virtual void CloseAllExcluding(std::string_view className) = 0;
    virtual void ShowScreenMessage(const std::string& className, Action onClose, const Params& param) = 0;

private:
    template <class T>
    static std::string NameOf() {
        return ClassName(typeid(T));
    }
};

// The dialog manager of this run, from ManagerLocator.
IDialogManager& Dialogs();

} // namespace rz
