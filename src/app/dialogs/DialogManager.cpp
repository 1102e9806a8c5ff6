/*
 * Creates windows by class name and lists them in `_opened`, in the order of opening, until they
 * close. Open turns down duplicates and a missing network, creates the dialog, hands it a wrapped
 * callback and lets UpdateView settle the top panel. That callback drops the entry as soon as the
 * dialog starts to close, so the list stays right for a dialog that closes itself. The back key
 * finds its target in the same list.
 */
#include "app/dialogs/DialogManager.h"

#include <algorithm>

#include "app/MainBootstrapper.h"
#include "app/dialogs/BaseScreenMessage.h"
#include "app/locators/ManagerLocator.h"
#include "app/locators/ResourceLocator.h"
#include "backend/connectivity/InternetConnection.h"

namespace rz {
namespace {

constexpr const char* topPanel = "TopPanelDialog";
// While one of these is open, UpdateView keeps the top panel open; the names must equal the class
// names.
constexpr std::string_view underTopPanel[] = {"TuningDialog", "ShopDialog", "GarageSelectCarDialog", "PromocodesDialog",
                                              "CarShopDialog"};

template <class T>
T& Create(const std::string& className, Ref<SceneObject> parent) {
    SceneObject& object = ResourceLocator::GetInstance(className, parent);
    if (const Ref<T> component = object.GetComponent<T>()) return *component;
    // The copy already exists under its parent, so it is removed before the throw.
    Destroy(object);
    throw Error("The template of {} lacks that component on its root", className);
}

} // namespace

IDialogManager& Dialogs() {
    return ManagerLocator::Get<IDialogManager>();
}

void DialogManager::Open(const std::string& className, bool requireInternetConnection, Action onClose,
                         const Params& param) {
    // Empty also for an entry whose dialog was destroyed without closing, so that class can be
    // opened again.
    if (GetOpenedDialog(className)) return;
    if (requireInternetConnection && !InternetConnection::CheckInternetStatusWithShowDialog()) return;

    const auto closing = [this, className, onClose = std::move(onClose)] {
        // Comes before `onClose`, so that the callback can open the same class again.
        Forget(className);
        if (onClose) onClose();
    };
    // CreateDialog has listed the dialog by the time its OnOpen runs, so OnOpen can already find
    // it through the manager.
    CreateDialog(className).Open(closing, param);
    UpdateView();
}

BaseDialog& DialogManager::CreateDialog(const std::string& className) {
    BaseDialog& dialog = Create<BaseDialog>(className, _dialogsParent);
    lastOpened = dialog;
    // The panel is created after the window that needs it, yet has to come first among the
    // siblings.
    if (className == topPanel) dialog.Object().SetAsFirstSibling();
    // Clears an entry left by a destroyed dialog, which keeps the list at one entry for each
    // class.
    Forget(className);
    _opened.push_back({className, dialog, dynamic_cast<BasePopUpDialog*>(&dialog) != nullptr});
    return dialog;
}

void DialogManager::Forget(std::string_view className) {
    std::erase_if(_opened, [&](const Entry& entry) { return entry.className == className; });
}

void DialogManager::Close(std::string_view className) {
    const Ref<BaseDialog> dialog = GetOpenedDialog(className);
    if (!dialog) return;
    dialog->Close();
    UpdateView();
}

Ref<BaseDialog> DialogManager::GetOpenedDialog(std::string_view className) const {
    const auto entry = std::ranges::find(_opened, className, &Entry::className);
    return entry == _opened.end() ? nullptr : entry->dialog;
}

bool DialogManager::DialogIsOpened(std::string_view className) const {
    return std::ranges::count(_opened, className, &Entry::className) > 0;
}

void DialogManager::CloseAllExcluding(std::string_view className) {
    // Works on a copy, because closing a dialog erases its entry and a callback may open or close
    // others.
    for (const Entry& entry : std::vector(_opened)) {
        if (entry.dialog && entry.className != className) entry.dialog->Close();
    }
}

void DialogManager::Escape() {
    if (MainBootstrapper::blockAllInput()) return;
    if (const Ref<BaseDialog> target = EscapeTarget()) target->BackButtonActions();
    // The dialog may have closed itself without going through Close of the manager, so the top
    // panel is checked here.
    UpdateView();
}

Ref<BaseDialog> DialogManager::EscapeTarget() const {
    // Searched from the end, for the pop-up opened last. It wins over panels opened after it: with
    // a panel, a pop-up and another panel, the pop-up gets the key.
    const auto popUp = std::find_if(_opened.rbegin(), _opened.rend(), std::mem_fn(&Entry::isPopUp));
    if (popUp != _opened.rend() && popUp->dialog) return popUp->dialog;
    // Without a pop-up the key goes to the window opened first, not last, passing over those with
    // isForseEnabled.
    const auto earliest =
        std::ranges::find_if(_opened, [](const Entry& entry) { return entry.dialog && !entry.dialog->isForseEnabled; });
    return earliest == _opened.end() ? nullptr : earliest->dialog;
}

// Open and Close call this again for the top panel itself. That ends after one round, since by
// then the panel is already listed or already forgotten.
void DialogManager::UpdateView() {
    if (std::ranges::none_of(underTopPanel, [this](std::string_view name) { return DialogIsOpened(name); })) {
        Close(topPanel);
    } else if (!DialogIsOpened(topPanel)) {
        Open(topPanel, false, {}, {});
    }
}

void DialogManager::ShowScreenMessage(const std::string& className, Action onClose, const Params& param) {
    // Messages are not listed in `_opened`, so the back key and CloseAllExcluding pass them by,
    // and two of one class may show together.
    Create<BaseScreenMessage>(className, _dialogsParent).OnOpen(std::move(onClose), param);
}

} // namespace rz
